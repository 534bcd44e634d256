/*
 * Guards the editor's board against being lost. A copy of the board as last read or written is
 * kept in filed_, and whatever would drop the present board first compares the two. If they
 * differ, the action is stored, the question is shown and the editor is disabled until Answer
 * either runs the action or forgets it. Changes reported by the editor come back through
 * ShowState, which redraws the file label and wipes the last message, so a message has to be shown
 * after it.
 */
#include "puzzle/editor/editor_controls.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/storage/files.h"
#include "engine/ui/text.h"
#include "puzzle/editor/board_file.h"
#include "puzzle/editor/editor_preview.h"
#include "puzzle/editor/level_editor_controller.h"

namespace lumbrel {
namespace {

constexpr Color kChangedColor = Color::Hex(0xFFC857);
constexpr Color kDoneColor = Color::Hex(0x8BE39B);
constexpr Color kFailureColor = Color::Hex(0xFF8A80);

// Towers are held by pointer, so the objects behind them are compared, in list order. The
// four-iterator form of std::equal also yields false when the counts differ.
bool AreAlike(const Board& a, const Board& b) {
    const auto alike = [](const TowerPtr& x, const TowerPtr& y) { return *x == *y; };
    return a.visualSetId == b.visualSetId && a.grid == b.grid && a.crystals == b.crystals
           && std::equal(a.towers.begin(), a.towers.end(), b.towers.begin(), b.towers.end(), alike);
}

}  // namespace

EditorControls::EditorControls(const Parts& parts, std::filesystem::path file)
    : parts_(parts), file_(std::move(file)) {
    parts_.question.setActive(false);
    Listen(parts_.editor.onChanged, [this] { ShowState(); });
    // The hook captures this object, so OnDestroy has to take it away again.
    Application::mayQuit = [this] { return MayQuit(); };
}

bool EditorControls::hasUnexportedChanges() const {
    // The visual set is part of the board, so choosing another one counts as a change. An empty
    // board gives a default Board whichever set is chosen, which equals the initial filed_.
    return !AreAlike(parts_.editor.Snapshot(visualSetId_).board, filed_);
}

void EditorControls::StepVisualSet(int step) {
    const std::vector<VisualSetId> ids = EnumHelper<VisualSetId>::Values();
    const auto place = std::find(ids.begin(), ids.end(), visualSetId_) - ids.begin();
    // Adding the count keeps the index from going negative: with 5 sets, one step back from place
    // 0 gives (0 - 1 + 5) % 5 = 4. This holds for steps back of up to the number of sets.
    SetVisualSet(ids[(place + step + std::ssize(ids)) % std::ssize(ids)]);
}

void EditorControls::Clear() {
    AskIfChanged("Clear the board", [&editor = parts_.editor] {
        // Saved before the board is emptied, so that Undo can bring it back.
        editor.SaveHistory();
        editor.Replace(Board(), Vec2i(0));
    });
}

void EditorControls::Load() {
    AskIfChanged("Load the file", [this] { ReadFile(); });
}

void EditorControls::Export() {
    if (!BoardFile::HoldsSomethingElse(file_)) return WriteFile();
    Ask(fmt::format("{} holds something other than a board. Write over it?", file_.filename().string()),
        [this] { WriteFile(); });
}

void EditorControls::Answer(bool goOn) {
    parts_.question.setActive(false);
    parts_.editor.setEnabled(true);
    isAskingToQuit_ = false;
    // The action is taken out of its slot before it runs, so it may ask a question of its own
    // without that being wiped afterwards. With no question open the slot is null and nothing
    // runs.
    const std::function<void()> action = std::exchange(askedAction_, nullptr);
    if (goOn && action) action();
}

void EditorControls::Start() {
    SetVisualSet(visualSetId_);
    std::error_code ignored;
    // The error_code overload reports a failed lookup as false instead of throwing, and the editor
    // then starts empty.
    if (std::filesystem::exists(file_, ignored)) ReadFile();
}

void EditorControls::Update() {
    if (Input::WasPressedThisFrame(Key::Escape)) Answer(false);
}

void EditorControls::OnDestroy() {
    Application::mayQuit = nullptr;
}

void EditorControls::ReadFile() {
    try {
        const Board board = BoardFile::Read(file_);
        // Puts the middle of the board near cell (0, 0): a 5x4 grid gets the offset (-2, -2) and
        // covers -2..2 by -2..1.
        parts_.editor.Load(board, -board.grid.size() / 2, true);
        // Taken back from the editor, not from the record, because the editor crops the grid to
        // its content and adds tiles under towers. Comparing with the record itself could show
        // changes right after loading.
        filed_ = parts_.editor.Snapshot(board.visualSetId).board;
        SetVisualSet(board.visualSetId);
        ShowMessage("Loaded.", kDoneColor);
    } catch (const FileError& failure) {
        ShowMessage(fmt::format("Not loaded. {}", failure.what()), kFailureColor);
    }
}

void EditorControls::WriteFile() {
    try {
        BoardFile::Write(file_, parts_.editor.Snapshot(visualSetId_).board);
        // The file may list the towers in another order, so the editor's own order is kept for
        // comparison. If Write throws, this is skipped and the changes still count as not
        // exported.
        filed_ = parts_.editor.ToBoard(visualSetId_).board;
        ShowState();
        ShowMessage("Exported.", kDoneColor);
    } catch (const FileError& failure) {
        ShowMessage(fmt::format("Not exported. {}", failure.what()), kFailureColor);
    }
}

// Being told twice counts as an answer, so that a signal can always end the program.
bool EditorControls::MayQuit() {
    if (isAskingToQuit_ || !hasUnexportedChanges()) return true;
    AskIfChanged("Quit", Application::Quit);
    isAskingToQuit_ = true;
    return false;
}

// There is one slot for an action, so a new question replaces the one that was open.
void EditorControls::Ask(std::string_view question, std::function<void()> action) {
    askedAction_ = std::move(action);
    parts_.questionLabel.setText(question);
    parts_.question.setActive(true);
    parts_.editor.setEnabled(false);
}

void EditorControls::AskIfChanged(std::string_view verb, std::function<void()> action) {
    if (!hasUnexportedChanges()) return action();
    Ask(fmt::format("{} and drop the changes that are not exported?", verb), std::move(action));
}

void EditorControls::SetVisualSet(VisualSetId id) {
    visualSetId_ = id;
    parts_.preview.ApplyVisualSet(id);
    const std::string_view name = id == VisualSetId::Undefined ? "the skin's" : Name(id);
    parts_.visualSetLabel.setText(fmt::format("Visual set: {}", name.empty() ? "unknown" : name));
    ShowState();
}

void EditorControls::ShowMessage(std::string_view text, Color color) {
    parts_.messageLabel.setText(text);
    parts_.messageLabel.color = color;
}

void EditorControls::ShowState() {
    const bool isChanged = hasUnexportedChanges();
    parts_.fileLabel.setText(file_.filename().string() + (isChanged ? "  •  changes not exported" : ""));
    parts_.fileLabel.color = isChanged ? kChangedColor : kWhite;
    // Whatever was last reported no longer describes the board once it has changed.
    parts_.messageLabel.setText("");
}

}  // namespace lumbrel
