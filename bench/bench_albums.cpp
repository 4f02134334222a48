// Writing and reading an image album of many small photos, next to the
// reader's floor measured in the same run: parsing the same file with
// pugixml plus probing and thumbnailing the same photos directly.
//   bench_albums PHOTO_DIR [benchmark flags]

#include "album/AlbumDocument.h"
#include "core/UserPrompts.h"
#include "formats/AlbumFiles.h"
#include "formats/ManifestReader.h"
#include "media/MediaProbe.h"
#include "media/Thumbnails.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <pugixml.hpp>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every message with Ok without showing anything, so a document prompt never blocks a
// timed loop.
class NoPrompts final : public UserPrompts
{
public:
    Answer message(const QString &, const QString &, Buttons, Icon) override { return Answer::Ok; }
};

QStringList g_photos;
QString g_album;

// The album is emptied first, so each call yields exactly one still object per photo in g_photos,
// each with an outline entry whose text is "x" and which has no fields.
void fillAlbum(AlbumDocument &album)
{
    album.ClearAlbum(u"New album"_s);
    for (const QString &photo : std::as_const(g_photos)) {
        AlbumObject o;
        o.kind = ObjectKind::Still;
        o.mainFile = photo;
        o.durationSeconds = u"5"_s;
        o.transition = u"ALPHABLEND"_s;
        album.appendObject(o, OutlineNode{u"x"_s, {}});
    }
}

void writer(benchmark::State &state)
{
    NoPrompts prompts;
    AlbumDocument album(prompts);
    fillAlbum(album);
    // The album is built once before the loop, so only the save is timed.
    for (auto _ : state) {
        if (AlbumFiles::save(album, g_album))
            state.SkipWithError("cannot write the album");
    }
    // Set after the loop, so the report carries the object count beside the time.
    state.counters["objects"] = double(g_photos.size());
}

void reader(benchmark::State &state)
{
    // The prompts and document are made inside the loop, so their construction is timed along with
    // the read.
    for (auto _ : state) {
        NoPrompts prompts;
        AlbumDocument album(prompts);
        // Reads the file the writer benchmark left at g_album, so this relies on writer,
        // registered first, having run in the same invocation or an earlier one.
        if (!ReadManifest(album, g_album) || album.objectCount() != g_photos.size())
            state.SkipWithError("the album did not read back whole");
    }
}

void readerFloor(benchmark::State &state)
{
    // Converted once outside the loop, because pugixml takes a narrow path.
    const QByteArray path = g_album.toUtf8();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(path.constData()));
        for (const QString &photo : std::as_const(g_photos)) {
            benchmark::DoNotOptimize(ProbeMedia(photo));
            benchmark::DoNotOptimize(MakePhotoThumbnail(photo));
        }
    }
}

} // namespace

// The writer repeats for at least two seconds, while the reader and its floor take exactly three
// iterations each.
BENCHMARK(writer)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(reader)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readerFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // Runs before the QCoreApplication and the argc check because it strips the benchmark flags it
    // knows, which leaves argv[1] as PHOTO_DIR.
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_albums PHOTO_DIR [benchmark flags]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Only *.jpg files directly in the folder are taken, in name order, so every run adds the
    // photos in the same order.
    for (const QString &name : dir.entryList({u"*.jpg"_s}, QDir::Files, QDir::Name))
        g_photos.append(dir.filePath(name));
    // The album is written next to the photo folder, in its parent, and not among the photos.
    g_album = dir.filePath(u"../bench-album.pvm"_s);
    // An empty folder ends with status 2 before any benchmark runs.
    if (g_photos.isEmpty())
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
