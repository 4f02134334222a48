/*
 * Records one editing step as a list of changes and plays it back on an AlbumDocument. undo()
 * applies each change's inverse from last to first, and redo() applies each change from first to
 * last. replacement() keeps an object's record only when it differs. When the outline entry keeps
 * its node shape down to the depth a TextChange path can name, it keeps only the node texts that
 * differ; otherwise it keeps the whole entries. same() is the comparison used throughout, and it
 * tries shared data before contents.
 */
#include "commands/AlbumEdit.h"

#include <algorithm>

namespace {

// Gathers the lambdas into one visitor, so std::visit calls the lambda whose parameter matches the
// change's alternative.
template <class... F> struct Overloaded : F...
{
    using F::operator()...;
};

// Shared by redo of Inserted, undo of Removed and restore() of a Cleared album.
void insert(AlbumDocument &album, int index, const ObjectState &object)
{
    album.insertObjectAt(index, object.record, object.entry);
}

// Texts copied from one another share their data: equal without reading it.
template <class T> bool same(const T &a, const T &b)
{
    // When the pointer and size check fails, the full comparison still counts different data with
    // equal contents as the same.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The number of path slots in a TextChange (3), so no recorded path reaches a node deeper than
// depth 3.
constexpr int DeepestText = std::tuple_size_v<decltype(AlbumEdit::TextChange::path)>;

// The same nodes, none deeper than a text change can name.
bool sameShape(const OutlineNode &a, const OutlineNode &b, int depth = 0)
{
    // A node at depth 3 may exist but may not have children, since a child would need a fourth
    // path slot.
    if (a.children.size() != b.children.size() || (depth == DeepestText && !a.children.empty()))
        return false;
    for (size_t i = 0; i < a.children.size(); ++i) {
        if (!sameShape(a.children[i], b.children[i], depth + 1))
            return false;
    }
    return true;
}

// Walks both trees in step, with the shapes already known equal. `at` is taken by value so each
// child extends its own copy of the path; the second child's first child, for example, gets path
// {1, 0} and depth 2.
void collectTexts(const OutlineNode &before, const OutlineNode &after, AlbumEdit::TextChange at,
    std::vector<AlbumEdit::TextChange> &texts)
{
    if (!same(before.text, after.text))
        texts.push_back({at.path, at.depth, before.text, after.text});
    for (size_t i = 0; i < before.children.size(); ++i) {
        AlbumEdit::TextChange below = at;
        below.path[size_t(below.depth++)] = int(i);
        collectTexts(before.children[i], after.children[i], below, texts);
    }
}

OutlineNode &nodeAt(OutlineNode &entry, const AlbumEdit::TextChange &change)
{
    OutlineNode *node = &entry;
    for (int level = 0; level < change.depth; ++level)
        node = &node->children.at(size_t(change.path[size_t(level)]));
    return *node;
}

// With only texts stored, the base is the album's current entry, so it must be as the other side
// of the step left it. A missing record likewise keeps the album's current one.
void apply(AlbumDocument &album, const AlbumEdit::Replaced &c, bool forward)
{
    const auto &record = forward ? c.recordAfter : c.recordBefore;
    const auto &entry = forward ? c.entryAfter : c.entryBefore;
    OutlineNode node = entry ? *entry : album.outline().entry(c.index);
    for (const AlbumEdit::TextChange &text : c.texts)
        nodeAt(node, text).text = forward ? text.after : text.before;
    album.replaceObject(c.index, record ? *record : album.object(c.index), node);
}

// Clears with the earlier root, then puts each object back at its old index in order, since
// objects[i] was the album's object i.
void restore(AlbumDocument &album, const AlbumEdit::Cleared &cleared)
{
    album.ClearAlbum(cleared.rootBefore);
    for (size_t i = 0; i < cleared.objects.size(); ++i)
        insert(album, int(i), cleared.objects[i]);
    album.setMissingFiles(cleared.missingFiles);
}

} // namespace

// The later changes go last, so undo() takes them back before this step's own.
void AlbumEdit::append(const AlbumEdit &later)
{
    m_changes.insert(m_changes.end(), later.m_changes.begin(), later.m_changes.end());
}

bool AlbumEdit::sameRecord(const AlbumObject &a, const AlbumObject &b)
{
    return a.kind == b.kind && a.repeatMembers == b.repeatMembers && same(a.mainFile, b.mainFile)
        && same(a.durationSeconds, b.durationSeconds) && same(a.transition, b.transition)
        && same(a.thumbnailFile, b.thumbnailFile) && same(a.mediaInfo, b.mediaInfo)
        && same(a.memberFiles, b.memberFiles) && same(a.memberDurations, b.memberDurations)
        && same(a.memberSizesKB, b.memberSizesKB) && same(a.memberThumbnails, b.memberThumbnails);
}

bool AlbumEdit::sameEntry(const OutlineNode &a, const OutlineNode &b)
{
    // Compares whole trees of any depth, unlike sameShape(), which also refuses trees deeper than
    // a path can name.
    if (!same(a.text, b.text) || a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.children.size(); ++i) {
        if (!sameEntry(a.children[i], b.children[i]))
            return false;
    }
    return true;
}

AlbumEdit::Replaced AlbumEdit::replacement(
    int index, const ObjectState &before, const ObjectState &after)
{
    // Starts with every optional empty and no texts: a change whose states match stores nothing.
    Replaced change{index, {}, {}, {}, {}, {}};
    if (!sameRecord(before.record, after.record)) {
        change.recordBefore = before.record;
        change.recordAfter = after.record;
    }
    if (sameShape(before.entry, after.entry)) {
        collectTexts(before.entry, after.entry, TextChange{{}, 0, {}, {}}, change.texts);
    } else {
        change.entryBefore = before.entry;
        change.entryAfter = after.entry;
    }
    return change;
}

void AlbumEdit::undo(AlbumDocument &album) const
{
    // Reverse order lets each inverse see the album as its change left it. For example, with
    // insert at 2 then move 2→5, undo moves 5→2 first and then takes index 2.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        std::visit(Overloaded{
                       [&](const Inserted &c) { album.takeObjectAt(c.index); },
                       [&](const Removed &c) { insert(album, c.index, c.object); },
                       [&](const Moved &c) { album.relocateObject(c.to, c.from); },
                       [&](const Replaced &c) { apply(album, c, false); },
                       [&](const Cleared &c) { restore(album, c); },
                       [&](const PropertiesChanged &c) { album.setProperties(c.before); },
                       [&](const RootRenamed &c) { album.setRootText(c.before); },
                   },
            *change);
    }
}

void AlbumEdit::redo(AlbumDocument &album) const
{
    for (const Change &change : m_changes) {
        // Redo of Cleared only clears again with the later root text; the stored objects matter
        // only to undo.
        std::visit(Overloaded{
                       [&](const Inserted &c) { insert(album, c.index, c.object); },
                       [&](const Removed &c) { album.takeObjectAt(c.index); },
                       [&](const Moved &c) { album.relocateObject(c.from, c.to); },
                       [&](const Replaced &c) { apply(album, c, true); },
                       [&](const Cleared &c) { album.ClearAlbum(c.rootAfter); },
                       [&](const PropertiesChanged &c) { album.setProperties(c.after); },
                       [&](const RootRenamed &c) { album.setRootText(c.after); },
                   },
            change);
    }
}

int AlbumEdit::firstObject() const
{
    int first = -1;
    // -1 means none yet; otherwise the lowest index so far. Replaced 7 then Moved 9→3 gives 3, and
    // Cleared counts as 0.
    const auto take = [&first](int index) { first = first < 0 ? index : std::min(first, index); };
    for (const Change &change : m_changes) {
        std::visit(Overloaded{
                       [&](const Inserted &c) { take(c.index); },
                       [&](const Removed &c) { take(c.index); },
                       [&](const Moved &c) { take(std::min(c.from, c.to)); },
                       [&](const Replaced &c) { take(c.index); },
                       [&](const Cleared &) { take(0); },
                       [](const PropertiesChanged &) {},
                       [](const RootRenamed &) {},
                   },
            change);
    }
    return first;
}
