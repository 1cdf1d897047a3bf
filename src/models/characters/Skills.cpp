/*
 * Reads a skill report from a node and writes it back as JSON, keeping a missing character as an
 * explicit null.
 */
#include "models/characters/Skills.h"

#include "engine/core/Logger.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Skills::Skills(const JsonReader& node) {
    if (!node.Contains("character")) {
        engine::Logger::Warning("skills without character");
        return;
    }
    character = node.Record<SkillTriggered>("character");
}

std::string Skills::ToJson() const {
    BodyJsonWriter writer;
    if (character) {
        writer.Raw("character", character->ToJson());
    } else {
        writer.Raw("character", "null");
    }
    return writer.ToString();
}

// A missing report gives the bare text null, while a report without a character gives an object
// holding null.
std::string Skills::ToJson(const std::optional<Skills>& skills) { return skills ? skills->ToJson() : "null"; }

}  // namespace Tonvale::Models
