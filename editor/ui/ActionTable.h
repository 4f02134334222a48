#pragma once

#include <array>
#include <functional>

#include <QObject>

class EditorState;
class QAction;
class QWidget;

// Every command the window's menus and pop-ups offer, by what it does.
// Menus, the tool bar and the enabling rules name commands by these ids,
// never by their visible captions.
enum class CommandId {
    NewAlbum,
    OpenAlbum,
    FindMissingFiles,
    SaveAlbum,
    SaveAs,
    ExportToHardDisk,
    ExportToDevice,
    ExportToVideo,
    OpenFromDevice,
    DeleteFromDevice,
    Exit,
    Undo,
    Redo,
    AddMovie,
    AddImage,
    AddMusic,
    AddAlbum,
    Delete,
    DeleteAll,
    SlideFromFirst,
    SlideFromCurrent,
    Help,
    About,
    AppendImage,
    AppendAudio,
    ObjectDelete,
    Property,
    StripAddMovie,
    StripAddImage,
    StripAddMusic,
    StripAddAlbum,
    StripDeleteAll,
    MusicAdd,
    MusicAppend,
    BackgroundMusicFromPc,
    BackgroundMusicFromDevice,
    // The tool bar's Add Music button, which opens the music pop-up.
    AddMusicButton,
    DumpOutline,
};
constexpr int CommandCount = int(CommandId::DumpOutline) + 1;

// One action per command, with its caption and keys, owned by the window.
class ActionTable final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionTable)

public:
    explicit ActionTable(QWidget *window);

    QAction *operator[](CommandId id) const { return m_actions[size_t(id)]; }
    void onTriggered(CommandId id, std::function<void()> handler);
    // The commands the album type and playback enable follow the state.
    void followState(const EditorState &state);

private:
    std::array<QAction *, CommandCount> m_actions = {};
};
