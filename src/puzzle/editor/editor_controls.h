// What the editor's buttons do: the visual set, the file, and the question asked before anything is lost.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "puzzle/logic/board.h"

namespace lumbrel {

class EditorPreview;
class LevelEditorController;
class Text;

class EditorControls final : public Component {
public:
    struct Parts {
        LevelEditorController& editor;
        EditorPreview& preview;
        Text& fileLabel;
        Text& messageLabel;
        Text& visualSetLabel;
        SceneObject& question;  // covers the screen while it is active
        Text& questionLabel;
    };

    // The file is loaded at the start, if it exists.
    EditorControls(const Parts& parts, std::filesystem::path file);

    // The board differs from what was last read from the file or written to it.
    bool hasUnexportedChanges() const;

    // Through all the sets and "none", by that many places.
    void StepVisualSet(int step);

    void Clear();
    void Load();
    void Export();

    // To the question that is open.
    void Answer(bool goOn);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ReadFile();
    void WriteFile();
    bool MayQuit();

    void Ask(std::string_view question, std::function<void()> action);
    void AskIfChanged(std::string_view verb, std::function<void()> action);
    void SetVisualSet(VisualSetId id);
    void ShowMessage(std::string_view text, Color color);
    void ShowState();

    const Parts parts_;
    const std::filesystem::path file_;
    VisualSetId visualSetId_ = VisualSetId::Undefined;
    Board filed_;  // the file's board, as the editor holds it
    std::function<void()> askedAction_;
    bool isAskingToQuit_ = false;
};

}  // namespace lumbrel
