#include "features/festival/CsvPlayDataSaver.h"

#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Application.h"
#include "features/festival/ExhibitionUpload.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "net/festival/ApiExhibitionStatisticRegister.h"
#include "platform/Files.h"

namespace Tonvale::Festival {

const std::array<std::string_view, CsvPlayDataSaver::ColumnCount> CsvPlayDataSaver::m_ColumnHeadings = {
    "mapPK", "trackPK", "타이틀", "배속",  "rate",     "perfect",  "great",    "good",         "miss",         "plus",
    "minus", "maxcombo", "score", "endState", "hpValue", "isdead", "platform", "DoRhythmGame", "WhatPlftForm", "Detail"};

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The shortest text that reads back as the same number, always with a decimal point and never in
// exponent form, whatever the locale.
template <class T>
std::string DecimalText(T value) {
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// A title keeps no commas and no line breaks, which would split its row.
std::string CleanTitle(std::string_view title) {
    std::string clean;
    clean.reserve(title.size());
    for (char c : title)
        if (c != ',' && c != '\r' && c != '\n') clean.push_back(c);
    return clean;
}

std::string FieldText(const std::string& field) {
    if (field.find('"') == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        quoted.push_back(c);
        if (c == '"') quoted.push_back('"');
    }
    quoted.push_back('"');
    return quoted;
}

// Every pair of double quotes becomes one.
std::string UndoubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return out;
}

bool EndsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

// The end of a quoted field that opens at `start`: the index of its closing quote; npos when it does not
// close or holds nothing.
std::size_t ClosingQuote(std::string_view line, std::size_t start) {
    std::size_t i = start + 1;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            i += 2;
        } else {
            break;
        }
    }
    if (i >= line.size() || i == start + 1) return std::string_view::npos;
    return i;
}

engine::Task<void> SendUpload(std::shared_ptr<Api::ApiExhibitionStatisticRegister> request) { co_await request->Send(); }

}  // namespace

CsvPlayDataSaver::Row CsvPlayDataSaver::PlayRow(const Models::KioskPlayRecord& play) {
    const bool hidesDetail = play.stepWhatRhythmGameValue == 0 || play.stepWhatRhythmGameValue == 4;
    return Row{std::to_string(play.mapID),
               std::to_string(play.trackID),
               CleanTitle(play.title),
               std::to_string(play.speed),
               DecimalText(play.rate),
               std::to_string(play.perfect),
               std::to_string(play.great),
               std::to_string(play.good),
               std::to_string(play.miss),
               std::to_string(play.plus),
               std::to_string(play.minus),
               std::to_string(play.maxcombo),
               std::to_string(play.score),
               std::to_string(play.endstate),
               DecimalText(play.hpValue),
               BoolText(play.isDead),
               play.platform,
               BoolText(play.stepDoRhythmGameValue),
               play.stepDoRhythmGameValue ? std::to_string(play.stepWhatRhythmGameValue) : std::string("-"),
               hidesDetail ? std::string("-") : std::to_string(play.stepDetailGameValue),
               std::string()};
}

std::string CsvPlayDataSaver::CsvText(const std::vector<Row>& rowData) {
    std::string text;
    for (std::size_t r = 0; r < rowData.size(); ++r) {
        if (r > 0) text.push_back('\n');
        const Row& row = rowData[r];
        for (std::size_t f = 0; f < row.size(); ++f) {
            if (f > 0) text.push_back(',');
            text += FieldText(row[f]);
        }
    }
    return text;
}

engine::Task<bool> CsvPlayDataSaver::WriteCsv(std::vector<Row> rowData, std::string filePath) {
    Log::Warning("exhibition log rows: {0}", rowData.size());
    const std::string text = std::string(kByteOrderMark) + CsvText(rowData);
    platform::Bytes bytes(text.begin(), text.end());
    const platform::Status written = co_await platform::Files::WriteAllBytesOffFrame(filePath, std::move(bytes));
    if (!written) Log::Error("exhibition log not written: {0}", filePath);
    co_return static_cast<bool>(written);
}

std::vector<std::string> CsvPlayDataSaver::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < line.size() && line[i] != '\r' && line[i] != '\n') {
        if (line[i] == ',') {
            fields.emplace_back();
        } else if (line[i] == '"' && ClosingQuote(line, i) != std::string_view::npos) {
            const std::size_t close = ClosingQuote(line, i);
            fields.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            // Text after the closing quote up to the comma belongs to no field.
            while (i < line.size() && !EndsField(line[i])) ++i;
            if (i < line.size() && line[i] == ',') ++i;
            continue;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !EndsField(line[i])) ++i;
            fields.emplace_back(line.substr(start, i - start));
            if (i < line.size() && line[i] == ',') ++i;
            continue;
        }
        ++i;
    }
    return fields;
}

std::vector<CsvPlayDataSaver::Row> CsvPlayDataSaver::ReadCsv(const std::string& filePath) {
    std::vector<Row> grid;
    platform::Result<std::string> text = platform::Files::ReadAllText(filePath);
    if (!text) {
        Log::Error("exhibition log not readable: {0}", filePath);
        return grid;
    }
    std::string_view rest = text.Value();
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        std::vector<std::string> fields = SplitCsvLine(line);
        Row row(ColumnCount);
        for (std::size_t c = 0; c < ColumnCount && c < fields.size(); ++c) row[c] = UndoubleQuotes(fields[c]);
        grid.push_back(std::move(row));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return grid;
}

engine::Task<void> CsvPlayDataSaver::readAndWrite(Models::KioskPlayRecord play) {
    m_FilePath = getPersistPath();
    const std::string path = m_FilePath;
    platform::Result<std::string> existing = platform::Files::ReadAllText(path);
    // A missing log, or one left empty, starts with the header.
    if (!platform::Files::Exists(path) || (existing && existing.Value().empty())) {
        m_WriteRowData = {Row(m_ColumnHeadings.begin(), m_ColumnHeadings.end())};
        const bool created = co_await WriteCsv(m_WriteRowData, path);
        if (!created) co_return;
    }
    m_WriteRowData.clear();
    for (Row& line : ReadCsv(path)) {
        line.emplace_back();
        m_WriteRowData.push_back(std::move(line));
    }
    // An unreadable log is left as it is rather than replaced by this play alone.
    if (m_WriteRowData.empty()) co_return;
    m_WriteRowData.push_back(PlayRow(play));
    Log::Warning("exhibition log rows: {0}", m_WriteRowData.size());
    for (const Row& row : m_WriteRowData) Log::Debug(row[0] + ", " + row[1] + ", " + row[2]);
    co_await WriteCsv(m_WriteRowData, path);
}

std::string CsvPlayDataSaver::GetCsv() {
    m_FilePath = getPersistPath();
    platform::Result<std::string> text = platform::Files::ReadAllText(m_FilePath);
    return text ? text.Value() : std::string();
}

void CsvPlayDataSaver::SendCSVDataToServer() {
    const ExhibitionUpload& upload = ExhibitionUpload::Current();
    if (upload.exhibitionKey.empty() || upload.password.empty()) {
        Log::Warning("exhibition upload: this build has no exhibition key or upload password");
        return;
    }
    const std::string data = GetCsv();
    const auto user = Global::User();
    auto request = std::make_shared<Api::ApiExhibitionStatisticRegister>(upload.password, data, upload.exhibitionKey,
                                                                         user ? user->Token : std::string());
    VodiVoza::LoomTaskExtension::Run(SendUpload(std::move(request)), VodiVoza::LoomTaskLevel::LEVEL_0);
}

std::string CsvPlayDataSaver::getPersistPath() { return engine::Application::PersistentDataPath() + "/" + std::string(FileName); }

std::string CsvPlayDataSaver::getStreamingPath() { return engine::Application::StreamingAssetsPath() + "/" + std::string(FileName); }

}  // namespace Tonvale::Festival
