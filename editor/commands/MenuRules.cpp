/*
 * Works out which popup menu entries are available from the album's type, its current object and
 * whether playback runs. Each function only reads the album and state and returns the choices.
 */
#include "commands/MenuRules.h"

#include "album/AlbumDocument.h"
#include "commands/EditorState.h"

namespace MenuRules {

ObjectMenu DRPopupPopup(const AlbumDocument &album, const EditorState &state)
{
    ObjectMenu menu;
    const int index = album.currentObject();
    // Every entry stays off while playing, when no valid object is current, or when the object's
    // outline entry has four or fewer children.
    if (state.playing || index < 0 || index >= album.objectCount()
        || album.outline().entry(index).children.size() <= 4)
        return menu;
    const ObjectKind kind = album.object(index).kind;
    // A still can take audio except in PPL mode. Audio objects with or without a still can take an
    // image and get tag 1 or 2; every other kind gets tag -1 and no append.
    if (kind == ObjectKind::Still) {
        menu.appendAudio = !album.pplMode();
    } else {
        menu.appendImage = kind == ObjectKind::AudioWithStill || kind == ObjectKind::Audio;
        menu.tag = kind == ObjectKind::AudioWithStill ? 1 : kind == ObjectKind::Audio ? 2 : -1;
    }
    menu.deleteObject = menu.property = true;
    return menu;
}

StripMenu PopupMenu1Popup(const AlbumDocument &album, const EditorState &state)
{
    StripMenu menu;
    if (state.playing)
        return menu;
    const AlbumType type = album.albumType();
    // Movies and albums are offered unless the album is PPL, images unless it is music, music only
    // for music, and Delete All only when objects exist.
    menu.addMovie = menu.addAlbum = type != AlbumType::Ppl;
    menu.addImage = type != AlbumType::Music;
    menu.addMusic = type == AlbumType::Music;
    menu.deleteAll = album.objectCount() > 0;
    return menu;
}

bool PMAudioPopup(const AlbumDocument &album)
{
    const int index = album.currentObject();
    return !album.pplMode() && index >= 0 && index < album.objectCount()
        && album.object(index).kind == ObjectKind::Still;
}

bool N1Click(const AlbumDocument &album)
{
    return album.pplMode();
}

bool N2Click(const EditorState &state)
{
    return !state.playing;
}

} // namespace MenuRules
