/*
 * Records album edits as undo entries on a QUndoStack. A Step brackets a command: the outermost
 * Step starts the AlbumRecorder, and its end turns what was recorded into an AlbumEditCommand, so
 * nested Steps form one entry. Undo and redo replay the recorded edit through the recorder,
 * refresh totals and select the first object the edit touched. The stack's clean state and the
 * album's modified flag are kept in agreement in both directions. A change the recorder did not
 * see clears the whole history.
 */
#include "commands/UndoHistory.h"

#include "commands/EditorState.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// One step on the stack. It is pushed after the album changed, so the redo
// the stack runs on pushing has nothing to do.
class AlbumEditCommand final : public QUndoCommand
{
public:
    // QUndoStack merges consecutive commands only when their ids match and are not -1, so the key
    // passed in decides whether steps combine.
    AlbumEditCommand(UndoHistory &history, AlbumEdit edit, const QString &name, int key)
        : QUndoCommand(name)
        , m_history(history)
        , m_edit(std::move(edit))
        , m_key(key)
    { }

    void undo() override { m_history.replay(m_edit, false); }
    // push calls redo at once. The first call only marks the command done, because the album
    // already holds the change; later calls replay it.
    void redo() override
    {
        if (m_done)
            m_history.replay(m_edit, true);
        m_done = true;
    }
    int id() const override { return m_key; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // The later edit is appended so that undoing the merged command reverts both. Returning
        // true drops the other command.
        m_edit.append(static_cast<const AlbumEditCommand *>(other)->m_edit);
        return true;
    }

private:
    UndoHistory &m_history;
    AlbumEdit m_edit;
    int m_key;
    bool m_done = false;
};

} // namespace

UndoHistory::UndoHistory(AlbumDocument &album, EditorState &state)
    : m_album(album)
    , m_state(state)
    , m_recorder(album)
{
    // Steps find the history through state.history, and while it is null they record nothing.
    m_state.history = this;
    // An untrackedChange from the recorder clears the history.
    connect(&m_recorder, &AlbumRecorder::untrackedChange, this, &UndoHistory::forget);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &UndoHistory::cleanChanged);
    connect(&album, &AlbumDocument::modifiedChanged, this, &UndoHistory::modifiedChanged);
    connect(&m_stack, &QUndoStack::indexChanged, this, &UndoHistory::changed);
    connect(&state, &EditorState::changed, this, &UndoHistory::changed);
}

UndoHistory::~UndoHistory()
{
    // It is cleared only while it still points here, so a later history registered on the same
    // state is kept.
    if (m_state.history == this)
        m_state.history = nullptr;
}

UndoHistory::Step::Step(const EditorState &state, const QString &name, MergeKey key)
    : m_history(state.history)
{
    if (m_history)
        m_history->begin(name, key);
}

UndoHistory::Step::~Step()
{
    if (m_history)
        m_history->end();
}

void UndoHistory::begin(const QString &name, MergeKey key)
{
    // Only the outermost begin records. Nested calls just raise the depth, and the outer name and
    // key are the ones kept.
    if (m_depth++ > 0)
        return;
    m_name = name;
    m_key = key;
    // A failed catchUp means the recorder missed a change, so older steps are dropped before
    // recording starts.
    if (!m_recorder.catchUp())
        forget();
    m_recorder.start();
    Q_EMIT changed();
}

void UndoHistory::end()
{
    if (--m_depth > 0)
        return;
    // An empty optional means recording failed, which clears the history. An empty edit pushes
    // nothing.
    std::optional<AlbumEdit> edit = m_recorder.finish();
    if (!edit)
        forget();
    else if (!edit->isEmpty())
        m_stack.push(new AlbumEditCommand(*this, std::move(*edit), m_name, m_key));
    Q_EMIT changed();
}

void UndoHistory::forget()
{
    // Nothing is done when the stack is empty and its clean flag already agrees with the album's
    // modified flag.
    if (m_stack.count() == 0 && m_stack.isClean() != m_album.modified())
        return;
    // While m_forgetting is set, cleanChanged and modifiedChanged do not write back as the stack
    // is cleared.
    m_forgetting = true;
    m_stack.clear();
    // A cleared stack is clean. A modified album resets the clean index so it stays modified and
    // no step can reach a saved state.
    if (m_album.modified())
        m_stack.resetClean();
    m_forgetting = false;
    Q_EMIT changed();
}

bool UndoHistory::ready() const
{
    // Undo and redo are unavailable while playing, inside a Step, or while an album is opening.
    return !m_state.playing && m_depth == 0 && !m_album.opening();
}

bool UndoHistory::canUndo() const
{
    return ready() && m_stack.canUndo();
}

bool UndoHistory::canRedo() const
{
    return ready() && m_stack.canRedo();
}

QString UndoHistory::undoCaption() const
{
    const QString name = m_stack.undoText();
    return name.isEmpty() ? u"Undo"_s : u"Undo "_s + name;
}

QString UndoHistory::redoCaption() const
{
    const QString name = m_stack.redoText();
    return name.isEmpty() ? u"Redo"_s : u"Redo "_s + name;
}

void UndoHistory::undo()
{
    travel(false);
}

void UndoHistory::redo()
{
    travel(true);
}

void UndoHistory::travel(bool forward)
{
    if (!(forward ? canRedo() : canUndo()))
        return;
    // A change nobody recorded leaves the steps pointing at other objects.
    if (!m_recorder.catchUp())
        forget();
    else if (forward)
        m_stack.redo();
    else
        m_stack.undo();
}

void UndoHistory::replay(const AlbumEdit &edit, bool forward)
{
    {
        // Busy is held only around the replay itself, and totals, preview and selection are
        // updated after it ends.
        const EditorState::Busy busy(m_state);
        m_recorder.replay([&] { forward ? edit.redo(m_album) : edit.undo(m_album); });
    }
    m_album.RefreshTotals();
    m_state.clearPreview();
    const int count = m_album.objectCount();
    if (count == 0) {
        m_album.setCurrentObject(-1);
        return;
    }
    // The first object the edit touched is clamped into range, so 7 in a 5-object album selects
    // object 4.
    const int index = std::clamp(edit.firstObject(), 0, count - 1);
    m_album.setCurrentObject(index);
    m_state.selectObject(index, 0);
}

void UndoHistory::cleanChanged(bool clean)
{
    // The stack turning clean, for example by undoing back to the save point, clears the modified
    // flag, and leaving the clean index sets it.
    if (!m_forgetting)
        m_album.setModified(!clean);
}

void UndoHistory::modifiedChanged(bool modified)
{
    // Ignored while forgetting or inside a Step, where modified changes come from the edit being
    // recorded.
    if (m_forgetting || m_depth > 0)
        return;
    if (!modified)
        m_stack.setClean();
    // Modified by something no step holds (a recovered album): no undo
    // brings back a state that was saved.
    else if (m_stack.isClean())
        m_stack.resetClean();
}
