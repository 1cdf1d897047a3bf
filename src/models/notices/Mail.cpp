/*
 * Reads a mail with its rewards from JSON and keeps its texts as sent. GetTitle, GetDescription
 * and GetWhen work out the display forms anew on each call and leave the stored texts alone.
 */
#include "models/notices/Mail.h"

#include "frame/routes/RecordRoutes.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// Line breaks are put in before the translation, so TranslatedText gets the text with real breaks.
std::string MailDisplayText(const std::string& text) {
    std::string broken;
    broken.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length check keeps a lone backslash at the end of the text as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            broken += '\n';
            ++i;
        } else {
            broken += text[i];
        }
    }
    return Routes::TranslatedText(broken);
}

}  // namespace

Mail::Mail(const JsonReader& node) {
    mailID = node.Id("pk");
    title = node.MessageText("title");
    description = node.DescriptionText("description");
    State = node.Enum<MailState>("state");
    when = node.TextOrEmpty("when");
    rewardItems = node.Records<RewardItem>("itemRewards");
    rewardPacks = node.Records<RewardPack>("packRewards");
}

std::string Mail::GetTitle() const { return MailDisplayText(title); }

std::string Mail::GetDescription() const { return MailDisplayText(description); }

// "12:30:05.250" gives "12:30:05". Without a "." find returns npos, so substr returns the whole
// text.
std::string Mail::GetWhen() const { return when.substr(0, when.find('.')); }

}  // namespace Tonvale::Models
