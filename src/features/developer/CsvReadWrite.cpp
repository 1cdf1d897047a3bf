#include "features/developer/CsvReadWrite.h"

#include <unordered_map>
#include <utility>

#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "platform/Files.h"

namespace {

using Texts = std::array<std::string, 3>;

// A field of the export: the separator and line breaks would cut the row, so they are written as "'" and "\n".
std::string Field(std::string_view text) {
    std::string field;
    field.reserve(text.size());
    for (char c : text) {
        if (c == CsvReadWrite::Separator) field += '\'';
        else if (c == '\n') field += "\\n";
        else if (c != '\r') field += c;
    }
    return field;
}

// The en, ko and jp texts of every key of the shipped tables; a later table's row replaces an earlier one.
std::unordered_map<std::string, Texts> ShippedTexts() {
    std::unordered_map<std::string, Texts> texts;
    Tonvale::ScriptManager* manager = Tonvale::ScriptManager::Instance.Get();
    if (!manager) return texts;
    for (const auto& asset : manager->GetTextAssetList()) {
        if (!asset) continue;
        for (const Tonvale::CsvRow& row : Tonvale::detail::ReadShippedTable(asset->text)) {
            std::string key;
            Texts values;
            for (const auto& [column, cell] : row) {
                if (column == "key") key = cell;
                else if (column == "en") values[0] = cell;
                else if (column == "ko") values[1] = cell;
                else if (column == "jp") values[2] = cell;
            }
            if (!key.empty()) texts[key] = std::move(values);
        }
    }
    return texts;
}

}  // namespace

void CsvReadWrite::Start() {
    engine::Application::SetRunInBackground(true);
    VodiVoza::LoomTaskExtension::Run(ExportLocToCsv(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

std::string CsvReadWrite::getPath() { return engine::Application::PersistentDataPath() + "/Saved_data.csv"; }

engine::Task<void> CsvReadWrite::ExportLocToCsv() {
    rowData.push_back({"Key", "en", "ko", "jp"});
    const auto shipped = ShippedTexts();
    for (const std::string& key : Tonvale::L::GetTotalKeyList()) {
        const auto found = shipped.find(key);
        // A key only a server patch added has its text in the current language alone.
        const Texts texts = found != shipped.end() ? found->second : Texts{Tonvale::L::GetFromDefaultLanguage(key), "", ""};
        rowData.push_back({key, Field(texts[0]), Field(texts[1]), Field(texts[2])});
    }
    std::string text;
    for (const auto& row : rowData) {
        text += row[0];
        for (std::size_t i = 1; i < row.size(); ++i) (text += Separator) += row[i];
        text += '\n';
    }
    text += '\n';
    const std::string path = getPath();
    auto write = platform::Files::WriteAllBytesOffFrame(path, platform::Bytes(text.begin(), text.end()));
    const platform::Status status = co_await write;
    if (!status) {
        Tonvale::Log::Error("export of " + path + " failed: " + status.ErrorMessage());
        co_return;
    }
    Tonvale::Log::Debug("작업 완료");
}
