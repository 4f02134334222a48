/*
 * Maps each album type to the commands it offers, the pages and row labels the window shows, its
 * type label and the file masks its browser lists. In both switches Image falls through to the
 * default return.
 */
#include "commands/AlbumTypeTables.h"

#include "core/Texts.h"

using namespace Qt::Literals::StringLiterals;

CommandAvailability ApplyAlbumTypeCommands(AlbumType type)
{
    const bool image = type == AlbumType::Image;
    const bool music = type == AlbumType::Music;
    const bool ppl = type == AlbumType::Ppl;
    CommandAvailability c;
    c.addMovie = image || music;
    c.addImage = image || ppl;
    c.addMusic = music;
    // These two are on for every type.
    c.addMusicButton = true;
    c.addBackgroundMusic = image || ppl;
    c.addAlbum = image || music;
    c.exportToHardDisk = image || music;
    c.deviceCommands = ppl;
    c.deleteObjects = true;
    return c;
}

PageLayout ApplyAlbumTypePages(AlbumType type)
{
    PageLayout p;
    p.albumPage = type != AlbumType::Ppl;
    p.backgroundImagePage = type == AlbumType::Music;
    p.backgroundMusicPage = type != AlbumType::Music;
    // Ppl has no album page, so it opens on the background music page.
    p.activePage = type == AlbumType::Ppl ? PageLayout::BackgroundMusicPage : PageLayout::AlbumPage;
    p.audioLaneLabel = type != AlbumType::Ppl;
    // Only Ppl drops the audio part, matching its hidden audio lane label.
    p.rowLabel = type == AlbumType::Ppl ? u"Image"_s : u"Image\r\n/\r\nAudio"_s;
    return p;
}

QString albumTypeLabel(AlbumType type)
{
    switch (type) {
    case AlbumType::Music:
        return QString::fromUtf16(Texts::AudioAlbum);
    case AlbumType::Ppl:
        return QString::fromUtf16(Texts::PplAlbum);
    case AlbumType::Image:
        break;
    }
    return QString::fromUtf16(Texts::ImageAlbum);
}

QString browserMask(AlbumType type, bool afterSaveQuestion)
{
    switch (type) {
    case AlbumType::Music:
        // The only difference after the save question is *.MPEG in the music mask.
        return afterSaveQuestion ? u"*.WAV;*.WMA;*.MP3;*.AVI;*.MPG;*.MPEG;*.MOV;*.ASF;*.WMV;*.DAT"_s
                                 : u"*.WAV;*.WMA;*.MP3;*.AVI;*.MPG;*.MOV;*.ASF;*.WMV;*.DAT"_s;
    case AlbumType::Ppl:
        return u"*.JPG"_s;
    case AlbumType::Image:
        break;
    }
    return u"*.JPG;*.AVI;*.MPG;*.MPEG;*.MOV;*.ASF;*.WMV;*.DAT"_s;
}
