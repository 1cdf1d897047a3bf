// What the player types into the dialogs that read typed text: an amount, a UID, a room code, a nickname, an account
// and its passwords, an e-mail address. The first byte picks the dialog, the rest is the text typed into its fields
// (one a line). Each field keeps its text within its content type and character limit, as UTF-8; each dialog's check
// takes exactly the texts its rule names, and the value it reads is the one typed.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupFindPassword2.h"
#include "features/lobby/signin/PopupLinkToAccount.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/social/PopupFriend.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "frame/popups/PopupSetNumber.h"
#include "platform/MailAddress.h"
#include "platform/Utf8.h"

namespace fuzz::InputDialogs {

namespace {

using engine::InputField;
using Type = InputField::ContentType;
using namespace Tonvale::UI;

// The field a dialog's template makes, reused for every input.
InputField& Field(Type type, int32_t limit) {
    // Statics are built in this order and destroyed in reverse, so the host exists before the
    // object is created and outlives it.
    static engine::TestHost host;
    static engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Dialog");
    static InputField& field = holder->AddComponent<InputField>();
    field.contentType = type;
    field.characterLimit = limit;
    // Clears what the previous input left, after the new type and limit are set, so each input
    // starts from an empty field.
    field.SetTextWithoutNotify("");
    return field;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The range from tab to carriage return is codes 9 to 13, which takes in line feed, vertical tab
// and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The characters of well-formed UTF-8.
std::u32string Characters(std::string_view text) {
    // Nothing is validated here: a cut sequence would read past the end, so callers check the text
    // with IsValidUtf8 first.
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the lead byte's payload bits. For ED 95 9C the length is 3 and the mask
        // 0x0F, giving 0xD; the next bytes add 0x15 and 0x1C, which makes U+D55C.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        characters.push_back(c);
        i += length;
    }
    return characters;
}
bool IsAsciiLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The field's text after `typed`: UTF-8, within the limit, every character one the content type takes; typing its
// own text again changes nothing.
std::string Typed(Type type, int32_t limit, std::string_view typed) {
    InputField& field = Field(type, limit);
    field.SetText(std::string(typed));
    const std::string text = field.GetText();
    Require(platform::IsValidUtf8(text), "a field holds UTF-8");
    const std::u32string characters = Characters(text);
    // A limit of 0 means no limit. The count is in code points, not bytes, so a three-byte Hangul
    // syllable counts once.
    Require(limit == 0 || characters.size() <= static_cast<std::size_t>(limit), "a field keeps within its limit");
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        Require(c >= 0x20, "a field holds no control characters");
        const bool digit = c >= '0' && c <= '9';
        if (type == Type::IntegerNumber) Require(digit || (c == '-' && i == 0), "a number field holds digits and a leading sign");
        if (type == Type::Pin) Require(digit, "a pin field holds digits");
    }
    field.SetText(text);
    Require(field.GetText() == text, "a field's own text is kept as it is");
    return text;
}

std::vector<std::string_view> Lines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> lines;
    // Stops one short of count so that the last entry takes all the rest, further newlines
    // included: with 3, "a\nb\nc\nd" gives "a", "b" and "c\nd".
    while (lines.size() + 1 < count) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) break;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    // Pads with empty views, so a caller can index all count entries even when fewer lines were
    // typed.
    lines.resize(count);
    return lines;
}

// Blanks around decimal digits with at most one sign; the value is the digits', and it fits 32 bits.
void CheckAmount(const std::string& text) {
    const std::optional<int32_t> number = PopupSetNumber::ParseNumber(text);
    // Works out the expected answer separately from ParseNumber, so that the two can be compared.
    std::string_view core = text;
    while (!core.empty() && IsBlank(core.front())) core.remove_prefix(1);
    while (!core.empty() && IsBlank(core.back())) core.remove_suffix(1);
    const bool negative = !core.empty() && core.front() == '-';
    // Takes off one sign at most: "+-5" leaves "-5", which then fails the digit test.
    if (!core.empty() && (core.front() == '-' || core.front() == '+')) core.remove_prefix(1);
    const bool digits = !core.empty() && std::all_of(core.begin(), core.end(), IsDigit);
    if (!number) {
        if (!digits) return;
        // Leading zeros don't count towards the size, so "0000000000012" still has to be read as
        // 12. The min keeps substr in range when every digit is zero.
        const std::string_view significant = core.substr(std::min(core.find_first_not_of('0'), core.size()));
        // The length test comes first so that stoll sees ten digits at most and can't overflow.
        // The bound is 2147483647, or 2147483648 after a minus sign.
        Require(significant.size() > 10 || std::stoll(std::string(significant)) > int64_t{INT32_MAX} + (negative ? 1 : 0),
                "an amount is refused only when it is no number or does not fit");
        return;
    }
    Require(digits, "an amount read is digits with a sign");
    Require(PopupSetNumber::ParseNumber(std::to_string(*number)) == number, "an amount reads back as itself");
    // "-0" reads as 0, which is not negative although a minus was typed.
    Require((*number < 0) == (negative && *number != 0), "an amount keeps its sign");
}

void CheckUid(const std::string& text) {
    const std::optional<int32_t> uid = PopupFriend::ParseSearchUID(text);
    // The number field lets a leading minus through, so "-1234567" has the right length and must
    // still be refused.
    const bool rule = text.size() == PopupFriend::SearchUIDLength && std::all_of(text.begin(), text.end(), IsDigit);
    Require(uid.has_value() == rule, "a UID is exactly eight digits");
    // A uid here means the rule held, so stoi gets eight digits, which fit an int. Leading zeros
    // drop out: "01234567" is 1234567.
    if (uid) Require(*uid >= 0 && std::stoi(text) == *uid, "a UID is the number typed");
}

void CheckRoomCode(const std::string& text) {
    const std::string upper = PopupPlayWithFriendJoinRoom::UpperCode(text);
    // Equal length is checked first because the loop below indexes both strings by the same byte.
    Require(upper.size() == text.size() && platform::IsValidUtf8(upper), "a room code keeps its characters");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Bytes of a multi-byte character are 0x80 or above, outside a to z, so they must come
        // through unchanged.
        Require(upper[i] == (c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c), "only a code's ASCII letters change case");
    }
    Require(PopupPlayWithFriendJoinRoom::UpperCode(upper) == upper, "an upper-case code stays as it is");
}

// The dialogs' limits are measured in UTF-16 units: a Hangul syllable counts one, a character
// outside the basic plane two.
int32_t Units(const std::string& text) { return engine::strings::Utf16Length(text); }

void CheckNickname(const std::string& text) {
    // The check returns the refusal's text, so an empty string means accepted; the account checks
    // below work the same way.
    const std::string refusal = PopupSetNickName2::CheckNickname(text);
    const bool rule = Units(text) >= PopupSetNickName2::NicknameMinLength && Units(text) <= PopupSetNickName2::NicknameMaxLength;
    Require(refusal.empty() == rule, "a nickname is 2 to 8 characters");
}

bool AccountRule(const std::string& id) {
    // all_of is true for an empty id, so it is the minimum length that rules that out. Any byte of
    // a non-ASCII character fails the letter test.
    return Units(id) >= PopupLogin2::AccountMinLength && Units(id) <= PopupLogin2::AccountMaxLength &&
           std::all_of(id.begin(), id.end(), IsAsciiLetterOrDigit);
}

// The bounds are passed in because the dialogs differ: a seven-character password will do for a
// sign-in or a link but not for a sign-up.
bool PasswordRule(const std::string& password, int32_t minimum, int32_t maximum) {
    return Units(password) >= minimum && Units(password) <= maximum;
}

void CheckAccount(std::string_view typed) {
    const auto lines = Lines(typed, 3);
    // All three texts pass through the one shared field in turn; Typed returns a copy, so typing
    // the next leaves this one intact.
    const std::string id = Typed(Type::Standard, 0, lines[0]);
    const std::string password = Typed(Type::Password, 0, lines[1]);
    const std::string check = Typed(Type::Password, 0, lines[2]);
    Require(PopupLogin2::CheckAccount(id).empty() == AccountRule(id), "an account is 6 to 15 letters and digits");
    Require(PopupLogin2::CheckLoginInput(id, password).empty() ==
                (AccountRule(id) && PasswordRule(password, PopupLogin2::PasswordMinLength, PopupLogin2::PasswordMaxLength)),
            "a sign-in takes an account and a password of 5 to 21 characters");
    Require(PopupLogin2::CheckSignUpInput(id, password, check).empty() ==
                (AccountRule(id) && PasswordRule(password, PopupLogin2::PasswordSignUpMinLength, PopupLogin2::PasswordMaxLength) &&
                 password == check),
            "a sign-up takes an account and a password of 8 to 21 characters typed twice");
    Require(PopupLinkToAccount::CheckLinkInput(id, password, check).empty() ==
                (AccountRule(id) && PasswordRule(password, PopupLinkToAccount::PasswordMinLength, PopupLinkToAccount::PasswordMaxLength) &&
                 password == check),
            "a link takes an account and a password of 6 to 21 characters typed twice");
    // The third line stands in for the address here, and this check only asks that it is not
    // empty.
    Require(PopupFindPassword2::CheckFindPasswordInput(id, check).empty() == (AccountRule(id) && !check.empty()),
            "a password search takes an account and an address");
}

void CheckEmail(const std::string& text) {
    // The check runs one way: a refused text is not held against the parser, which may take more
    // forms than the dialog does.
    if (!PopupEmailVerification2::IsValidEmail(text)) return;
    const auto parsed = platform::MailAddress::Parse(text);
    Require(parsed.IsOk(), "an address taken parses");
    const std::string address = parsed.Value().Address();
    Require(address == engine::strings::TrimView(text) && address.back() != '.', "an address taken is a plain address");
    Require(PopupEmailVerification2::IsValidEmail(address), "an address taken is taken again");
}

// The order fixes which first byte means which dialog, so moving an entry changes what existing
// inputs and the literal bytes in Generated test. DialogCount has to stay last, as the divisor in
// Run.
enum Dialog : uint8_t { EditorNumber, ItemAmount, ToolText, FriendUid, RoomCode, Nickname, Account, Email, DialogCount };

}  // namespace

void Run(Input data) {
    if (data.empty()) return;
    const std::string_view typed = Text(data.subspan(1));
    // The remainder lets any byte pick a dialog: 14 % 8 is 6, Account.
    switch (data[0] % DialogCount) {
    case EditorNumber:
        return CheckAmount(Typed(Type::Standard, 0, typed));
    case ItemAmount:
        return CheckAmount(Typed(Type::IntegerNumber, 0, typed));
    // The input's length sets both type and limit, so no further bytes are spent on them: 23 bytes
    // give type 5 and limit 3. As 9 and 5 share no factor, every pairing can occur. The checks are
    // all inside Typed.
    case ToolText:
        (void)Typed(static_cast<Type>(data.size() % 9), static_cast<int32_t>(data.size() % 5), typed);
        return;
    case FriendUid:
        return CheckUid(Typed(Type::IntegerNumber, 0, typed));
    case RoomCode:
        return CheckRoomCode(Typed(Type::Standard, 0, typed));
    case Nickname:
        return CheckNickname(Typed(Type::Standard, 0, typed));
    case Account:
        return CheckAccount(typed);
    case Email:
        return CheckEmail(Typed(Type::Standard, 0, typed));
    default:
        return;
    }
}

std::vector<std::string> Seeds() {
    // Puts the dialog's number in front as the byte Run reads; these values stay below
    // DialogCount, so the remainder leaves them unchanged.
    const auto seed = [](Dialog dialog, std::string_view text) { return std::string(1, static_cast<char>(dialog)) + std::string(text); };
    return {
        seed(EditorNumber, " -2147483648 "), seed(EditorNumber, "+12"), seed(ItemAmount, "2147483647"), seed(ItemAmount, "-0"),
        seed(ToolText, "Name \uD55C\uAE00"), seed(FriendUid, "01234567"), seed(FriendUid, "1234567"), seed(RoomCode, "ab12cd"),
        seed(RoomCode, "\uD55Cx"), seed(Nickname, "\uD55C\uAE00\uB2C9"), seed(Nickname, "x"), seed(Account, "plirtj32\nknxien11\nsiakih03"),
        seed(Account, "pl\npw\npw"), seed(Email, "  player@example.com "), seed(Email, "a@b."),
    };
}

// Byte 0 is EditorNumber, given a number far too long for 32 bits. Byte 6 is Account: two newlines
// end the first two lines and the other 99,998 land in the third.
std::vector<std::string> Generated() { return {std::string(1, '\0') + std::string(100000, '9'), std::string(1, '\6') + std::string(100000, '\n')}; }

}  // namespace fuzz::InputDialogs
