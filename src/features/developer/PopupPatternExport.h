#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class ChartExporterBase;
class CsvPatternExporter;
class PatternFileExporter;

namespace engine {
class GameObject;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class PopupPatternExport;
class PopupPatternFileExport;

struct PopupPatternExportArgs : VodiVoza::IPopupArgs<PopupPatternExport> {
    explicit PopupPatternExportArgs(std::vector<int64_t> trackIDs) : TrackIDs(std::move(trackIDs)) {}
    std::vector<int64_t> TrackIDs;
};

struct PopupPatternFileExportArgs : VodiVoza::IPopupArgs<PopupPatternFileExport> {
    explicit PopupPatternFileExportArgs(std::vector<int64_t> trackIDs) : TrackIDs(std::move(trackIDs)) {}
    std::vector<int64_t> TrackIDs;
};

// An export popup: shows its exporter's progress every frame and closes itself once the export has ended.
class PopupPatternExportBase : public Popup {
public:
    std::string PopupTitle() const override { return "patternExport"; }

    engine::Ref<engine::Text> TextProgress;

protected:
    void Update() override;
    virtual ChartExporterBase* Exporter() const = 0;
    // Starts the export as a task of its own and closes the popup once the exporter's end flag is set.
    void StartExport(std::vector<int64_t> trackIDs);

private:
    static engine::Task<void> ExportAndClose(engine::Ref<PopupPatternExportBase> self, std::vector<int64_t> trackIDs);
};

// Runs the chart statistics export on a list of tracks.
class PopupPatternExport : public PopupPatternExportBase, public VodiVoza::IPopupSetupAsync<PopupPatternExport> {
public:
    static constexpr std::string_view TypeName = "PopupPatternExport";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternExport>> popupArgs) override;

    engine::Ref<CsvPatternExporter> exporter;

protected:
    ChartExporterBase* Exporter() const override;
};

// Runs the chart and audio file export on a list of tracks.
class PopupPatternFileExport : public PopupPatternExportBase, public VodiVoza::IPopupSetupAsync<PopupPatternFileExport> {
public:
    static constexpr std::string_view TypeName = "PopupPatternFileExport";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternFileExport>> popupArgs) override;

    engine::Ref<PatternFileExporter> exporter;

protected:
    ChartExporterBase* Exporter() const override;
};

// The two export popups' templates: a panel with its title, the progress text and the exporter.
void RegisterExportPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
