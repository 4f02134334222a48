/*
 * Gives every CommandId one QAction, built from a table of captions and default keys, with the
 * window as the actions' parent. The constructor fills the id-indexed array, then adjusts the
 * commands that need more than a table row holds. onTriggered attaches a handler to an id.
 * followState keeps the enabled states in step with EditorState each time it reports a change.
 */
#include "ui/ActionTable.h"

#include "commands/EditorState.h"

#include <QAction>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// One command's caption, with & before its mnemonic letter, and its default key, which is None
// when it has no key.
struct Row
{
    CommandId id;
    const char16_t *caption;
    QKeyCombination key;
};

// A default-constructed QKeyCombination, meaning no key.
constexpr QKeyCombination None{};

const Row Table[] = {
    {CommandId::NewAlbum, u"New Album(&N)", Qt::CTRL | Qt::Key_N},
    {CommandId::OpenAlbum, u"Open Album(&O)", Qt::CTRL | Qt::Key_O},
    {CommandId::FindMissingFiles, u"Find Missing Files(&I)...", None},
    {CommandId::SaveAlbum, u"Save Album(&S)", Qt::CTRL | Qt::Key_S},
    {CommandId::SaveAs, u"Save As...(&A)", None},
    {CommandId::ExportToHardDisk, u"Export to Harddisk(&H)", None},
    {CommandId::ExportToDevice, u"Export to Device(&M)", None},
    {CommandId::ExportToVideo, u"Export to Video(&V)...", None},
    {CommandId::OpenFromDevice, u"Open Album From Device(&P)", None},
    {CommandId::DeleteFromDevice, u"Delete Album From Device(&D)", None},
    {CommandId::Exit, u"Exit(&X)", None},
    {CommandId::Undo, u"Undo", None},
    {CommandId::Redo, u"Redo", None},
    {CommandId::AddMovie, u"Add Movie(&V)", QKeyCombination(Qt::Key_F2)},
    {CommandId::AddImage, u"Add Image(&I)", QKeyCombination(Qt::Key_F3)},
    {CommandId::AddMusic, u"Add Music(&M)", QKeyCombination(Qt::Key_F4)},
    {CommandId::AddAlbum, u"Add Album(&A)", QKeyCombination(Qt::Key_F5)},
    {CommandId::Delete, u"Delete(&D)", None},
    {CommandId::DeleteAll, u"Delete All List(&L)", None},
    {CommandId::SlideFromFirst, u"Slide From First(&F)", QKeyCombination(Qt::Key_F6)},
    {CommandId::SlideFromCurrent, u"Slide From Current(&C)", QKeyCombination(Qt::Key_F7)},
    {CommandId::Help, u"Help(&H)", QKeyCombination(Qt::Key_F1)},
    {CommandId::About, u"About Quillan(&A)...", None},
    {CommandId::AppendImage, u"Append Image(&I)", QKeyCombination(Qt::Key_F8)},
    {CommandId::AppendAudio, u"Append Audio(&A)", QKeyCombination(Qt::Key_F9)},
    {CommandId::ObjectDelete, u"Delete(&D)", None},
    {CommandId::Property, u"Property(&P)", QKeyCombination(Qt::Key_F10)},
    {CommandId::StripAddMovie, u"Add Moive(&V)", QKeyCombination(Qt::Key_F2)},
    {CommandId::StripAddImage, u"Add Image(&I)", QKeyCombination(Qt::Key_F3)},
    {CommandId::StripAddMusic, u"Add Music(&M)", QKeyCombination(Qt::Key_F4)},
    {CommandId::StripAddAlbum, u"Add Album(&A)", QKeyCombination(Qt::Key_F5)},
    {CommandId::StripDeleteAll, u"Delete All(&D)", None},
    {CommandId::MusicAdd, u"Add Music(&M)", None},
    {CommandId::MusicAppend, u"Append Audio(&A)", None},
    {CommandId::BackgroundMusicFromPc, u"Add from PC(&P)", None},
    {CommandId::BackgroundMusicFromDevice, u"Add from Device(&D)", None},
    {CommandId::AddMusicButton, u"Add Music", None},
    {CommandId::DumpOutline, u"", Qt::CTRL | Qt::Key_F12},
};
// One row per id. Together with the constructor's Q_ASSERT against a repeated id (in debug
// builds), this catches a row added or dropped without its enum value.
static_assert(std::size(Table) == CommandCount);

// The menus show Del; the key itself is the window's, which leaves it to a
// text field that has the focus.
void showDel(QAction *action)
{
    action->setShortcut(Qt::Key_Delete);
    action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

ActionTable::ActionTable(QWidget *window)
    : QObject(window)
{
    for (const Row &row : Table) {
        // Each id may fill its slot only once; the table's row order need not match the enum's.
        Q_ASSERT(!m_actions[size_t(row.id)]);
        auto *action = new QAction(QString::fromUtf16(row.caption), window);
        // Rows with None leave the action without a shortcut. Undo and Redo get theirs after the
        // loop: the platform's standard Undo key, and the pair Ctrl+Y and Ctrl+Shift+Z.
        if (row.key != None)
            action->setShortcut(QKeySequence(row.key));
        m_actions[size_t(row.id)] = action;
    }
    (*this)[CommandId::Undo]->setShortcut(QKeySequence::Undo);
    (*this)[CommandId::Redo]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    showDel((*this)[CommandId::Delete]);
    showDel((*this)[CommandId::ObjectDelete]);
    // The strip's add commands show their F2 to F5 keys in the pop-up menu as well, where the
    // platform might otherwise hide shortcuts.
    for (CommandId id : {CommandId::StripAddMovie, CommandId::StripAddImage,
             CommandId::StripAddMusic, CommandId::StripAddAlbum})
        (*this)[id]->setShortcutVisibleInContextMenu(true);
    (*this)[CommandId::AddMusicButton]->setToolTip(u"Add Music to Album"_s);
}

void ActionTable::onTriggered(CommandId id, std::function<void()> handler)
{
    // The handler is moved into the slot; the triggered signal's checked flag is ignored.
    connect((*this)[id], &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

void ActionTable::followState(const EditorState &state)
{
    // Enabled states change only when the state emits changed, so until its first change the
    // actions keep their initial state. Qt drops the connection when either object is destroyed.
    connect(&state, &EditorState::changed, this, [this, &state] {
        // Both delete commands follow deleteObjects, and Save and Save As both follow
        // saveCommandsEnabled.
        const CommandAvailability c = state.enabledCommands();
        (*this)[CommandId::AddMovie]->setEnabled(c.addMovie);
        (*this)[CommandId::AddImage]->setEnabled(c.addImage);
        (*this)[CommandId::AddMusic]->setEnabled(c.addMusic);
        (*this)[CommandId::AddAlbum]->setEnabled(c.addAlbum);
        (*this)[CommandId::AddMusicButton]->setEnabled(c.addMusicButton);
        (*this)[CommandId::Delete]->setEnabled(c.deleteObjects);
        (*this)[CommandId::DeleteAll]->setEnabled(c.deleteObjects);
        (*this)[CommandId::SaveAlbum]->setEnabled(state.saveCommandsEnabled());
        (*this)[CommandId::SaveAs]->setEnabled(state.saveCommandsEnabled());
    });
}
