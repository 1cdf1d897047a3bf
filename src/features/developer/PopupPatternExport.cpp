/*
 * Runs a chart export behind a popup that shows its progress and closes itself at the end. Both
 * popups take the track IDs from their arguments and call StartExport, which starts ExportAndClose
 * as a task of its own; they differ in the exporter that Exporter returns. Meanwhile Update copies
 * the exporter's progress to the text each frame.
 */
#include "features/developer/PopupPatternExport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/developer/ChartExporters.h"
#include "features/developer/PatternFileExporter.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

void PopupPatternExportBase::Update() {
    Popup::Update();
    if (!TextProgress) return;
    // While there is no progress value the text is empty.
    if (ChartExporterBase* exporter = Exporter()) TextProgress->SetText(exporter->Progress.value_or(std::string()));
}

void PopupPatternExportBase::StartExport(std::vector<int64_t> trackIDs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_popup_misc", 1.0f, 0.0f);
    VodiVoza::LoomTaskExtension::Run(ExportAndClose(engine::Ref<PopupPatternExportBase>(*this), std::move(trackIDs)),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupPatternExportBase::ExportAndClose(engine::Ref<PopupPatternExportBase> self, std::vector<int64_t> trackIDs) {
    if (!self) co_return;
    ChartExporterBase* exporter = self->Exporter();
    if (!exporter) co_return;
    // A reference of its own, because the popup may be destroyed during the wait and self could
    // then no longer lead to the exporter.
    engine::Ref<ChartExporterBase> held(*exporter);
    // The export is not awaited here; the wait below watches isEnd instead, and also ends when the
    // exporter is destroyed, since isEnd might then never be set.
    VodiVoza::LoomTaskExtension::Run(exporter->StartExport(std::move(trackIDs)), VodiVoza::LoomTaskLevel::LEVEL_0);
    auto ended = engine::WaitUntil([held] { return !held || held->isEnd; });
    co_await ended;
    if (self) self->Close();
}

engine::Task<void> PopupPatternExport::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternExport>> popupArgs) {
    const auto* args = dynamic_cast<const PopupPatternExportArgs*>(popupArgs.get());
    // Null arguments or arguments of another type give an empty list. The setup returns without
    // waiting for the export.
    StartExport(args ? args->TrackIDs : std::vector<int64_t>());
    co_return;
}

ChartExporterBase* PopupPatternExport::Exporter() const { return exporter.Get(); }

engine::Task<void> PopupPatternFileExport::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPatternFileExport>> popupArgs) {
    const auto* args = dynamic_cast<const PopupPatternFileExportArgs*>(popupArgs.get());
    StartExport(args ? args->TrackIDs : std::vector<int64_t>());
    co_return;
}

ChartExporterBase* PopupPatternFileExport::Exporter() const { return exporter.Get(); }

namespace {

// A panel with the progress text, "3/10", in its middle.
engine::Text& ExportPanel(engine::GameObject& root) {
    engine::GameObject& panel = ChildPanel("Panel", root, {0, 0}, {420, 160}, PanelStyle::Popup).GetGameObject();
    return ChildText("TextProgress", panel, {0, 0}, {380, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
}

}  // namespace

void RegisterExportPopupTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPatternExport>(registry, [](engine::GameObject& root, PopupPatternExport& popup) {
        popup.TextProgress = &ExportPanel(root);
        // The exporter is a component of the popup's own root, so it goes when that object is
        // destroyed.
        popup.exporter = &root.AddComponent<CsvPatternExporter>();
    });
    PopupManager::RegisterPopupTemplate<PopupPatternFileExport>(registry, [](engine::GameObject& root, PopupPatternFileExport& popup) {
        popup.TextProgress = &ExportPanel(root);
        popup.exporter = &root.AddComponent<PatternFileExporter>();
    });
}

}  // namespace Tonvale::UI
