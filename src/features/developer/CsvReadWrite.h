#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// Writes every localisation key with its English, Korean and Japanese texts to "Saved_data.csv" in the
// persistent-data folder, fields joined by "`", once when it starts.
class CsvReadWrite : public engine::Component {
public:
    static constexpr char Separator = '`';

    std::vector<std::array<std::string, 4>> rowData;

    // Builds the rows (the header, then one a key in the tables' order) and writes the file.
    engine::Task<void> ExportLocToCsv();
    static std::string getPath();

protected:
    void Start() override;
};
