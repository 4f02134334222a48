/*
 * Shows the album's properties in four tabs: text fields, background music, background image and
 * transition choice. Each tab starts as an empty holder, and its page is made the first time it is
 * shown. showAlbum and showState then fill whichever widgets exist, so both tolerate pages not yet
 * built. Edits go out through the property and player commands or straight into the album's
 * properties. The album's and state's change signals bring the values back in.
 */
#include "ui/PropertyPages.h"

#include "album/AlbumDocument.h"
#include "commands/EditorState.h"
#include "commands/PlayerCommands.h"
#include "commands/PropertyCommands.h"
#include "commands/UndoHistory.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

PropertyPages::PropertyPages(AlbumDocument &album, EditorState &state, PropertyCommands &commands,
    PlayerCommands &player, QWidget *parent)
    : QTabWidget(parent)
    , m_album(album)
    , m_state(state)
    , m_commands(commands)
    , m_player(player)
{
    // Each page is built when first shown: one page shows at a time, and
    // building all four costs the window's first showing milliseconds.
    for (const QString &caption :
        {u"      Album"_s, u"     BG Music"_s, u"     BG Image"_s, u"   Transition"_s}) {
        // The holder's layout stays empty until build adds the page; this is how build tells that
        // a tab is already built.
        auto *holder = new QWidget(this);
        new QVBoxLayout(holder);
        holder->layout()->setContentsMargins(0, 0, 0, 0);
        addTab(holder, caption);
    }
    // Connected before the active page is chosen, so choosing it builds that tab.
    connect(this, &QTabWidget::currentChanged, this, &PropertyPages::build);
    connect(&album, &AlbumDocument::propertiesChanged, this, &PropertyPages::showAlbum);
    connect(&state, &EditorState::changed, this, &PropertyPages::showState);
    connect(&state, &EditorState::activePageRequested, this, &PropertyPages::showActivePage);
    showState();
    showActivePage();
    // Needed when the active tab is already the current one: setCurrentIndex then emits no change,
    // and nothing would be built.
    build(currentIndex());
}

void PropertyPages::build(int index)
{
    QWidget *holder = widget(index);
    // An index with no tab, or a tab already built, does nothing.
    if (!holder || holder->layout()->count() != 0)
        return;
    QWidget *page = nullptr;
    switch (Page(index)) {
    case AlbumTab:
        page = albumPage();
        break;
    case MusicTab:
        page = musicPage();
        break;
    case ImageTab:
        page = imagePage();
        break;
    case TransitionTab:
        page = transitionPage();
        break;
    }
    holder->layout()->addWidget(page);
    // The new page's widgets are filled from the album and state at once, since their change
    // signals may have fired before the page existed.
    showAlbum();
    showState();
}

QWidget *PropertyPages::albumPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    // Typing in one field is one undo step, named after the field.
    for (auto [field, name, key] : {std::tuple{&m_title, u"Title"_s, UndoHistory::TitleTyping},
             std::tuple{&m_creator, u"Creator"_s, UndoHistory::CreatorTyping},
             std::tuple{&m_description, u"Description"_s, UndoHistory::DescriptionTyping}}) {
        *field = new QLineEdit(page);
        form->addRow(name, *field);
        // All three fields are copied every time, so one edit writes the other two back unchanged.
        // The step object lives through the whole change.
        connect(*field, &QLineEdit::textEdited, this, [this, name, key] {
            const UndoHistory::Step step(m_state, name, key);
            AlbumProperties p = m_album.properties();
            p.title = m_title->text();
            p.creator = m_creator->text();
            p.description = m_description->text();
            m_album.setProperties(p);
        });
    }
    return page;
}

QWidget *PropertyPages::musicPage()
{
    auto *page = new QWidget(this);
    m_music = new QTreeWidget(page);
    m_music->setColumnCount(3);
    m_music->setHeaderHidden(true);
    m_music->setRootIsDecorated(false);
    m_music->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_music->setColumnWidth(0, 390);
    m_music->setColumnWidth(1, 100);
    m_music->setColumnHidden(2, true);
    auto *add = new QPushButton(u"Add"_s, page);
    auto *menu = new QMenu(add);
    connect(menu->addAction(u"Add from PC(&P)"_s), &QAction::triggered, this,
        [this] { m_commands.mnuAddBGMusic_PCClick(); });
    QAction *fromDevice = menu->addAction(u"Add from Device(&D)"_s);
    connect(
        fromDevice, &QAction::triggered, this, [this] { m_player.mnuAddBGMusic_DeviceClick(); });
    // The device entry follows the state each time the menu opens.
    connect(menu, &QMenu::aboutToShow, this,
        [this, fromDevice] { fromDevice->setEnabled(m_state.commands().deviceCommands); });
    add->setMenu(menu);
    auto *remove = new QPushButton(u"Delete"_s, page);
    connect(remove, &QPushButton::clicked, this, [this] {
        // With no current row, the command gets -1.
        m_commands.btnDeleteBGMusicClick(m_music->indexOfTopLevelItem(m_music->currentItem()));
    });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_music, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget *PropertyPages::imagePage()
{
    auto *page = new QWidget(this);
    m_image = new QLineEdit(page);
    // Read-only: the path changes only through the Add and Delete commands and comes back through
    // showAlbum.
    m_image->setReadOnly(true);
    auto *add = new QPushButton(u"Add"_s, page);
    auto *remove = new QPushButton(u"Delete"_s, page);
    connect(add, &QPushButton::clicked, this, [this] { m_commands.BtnAddBGImageClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { m_commands.BtnDeleteBGImageClick(); });
    auto *form = new QFormLayout(page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    // Choosing a background colour is not built yet.
    auto *select = new QPushButton(u"Select"_s, page);
    select->setEnabled(false);
    select->setToolTip(u"Not available yet in this version"_s);
    buttons->addWidget(select);
    buttons->addStretch();
    form->addRow(u"BG Image"_s, m_image);
    form->addRow(buttons);
    return page;
}

QWidget *PropertyPages::transitionPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    // Ids 0, 1 and 2 follow the caption order. They are the numbers sent to the command and read
    // back from the state's transition choice.
    m_transitions = new QButtonGroup(this);
    int id = 0;
    for (const QString &caption : {u"Alphablend"_s, u"Horizontalwipe"_s, u"Verticalwipe"_s}) {
        auto *choice = new QRadioButton(caption, page);
        m_transitions->addButton(choice, id++);
        layout->addWidget(choice);
    }
    layout->addStretch();
    connect(m_transitions, &QButtonGroup::idClicked, this,
        [this](int choice) { m_commands.Image5Click(choice); });
    return page;
}

void PropertyPages::showAlbum()
{
    const AlbumProperties &p = m_album.properties();
    for (auto [field, value] : {std::pair{m_title, &p.title}, std::pair{m_creator, &p.creator},
             std::pair{m_description, &p.description}}) {
        // Text is rewritten only when it differs. An edit echoes back through propertiesChanged,
        // and setting the same text would move the cursor of the field being typed in to its end.
        if (field && field->text() != *value)
            field->setText(*value);
    }
    if (m_image)
        m_image->setText(p.backgroundImage);
    if (!m_music)
        return;
    // The music list is rebuilt whole on every change, so its current row is lost.
    m_music->clear();
    for (const BackgroundMusicEntry &e : p.backgroundMusic)
        m_music->addTopLevelItem(new QTreeWidgetItem({e.musicFile, e.durationText, e.source}));
}

void PropertyPages::showActivePage()
{
    // The state numbers its pages with the image before the music, unlike the tab order:
    // activePage 1 picks the BG Image tab and 2 the BG Music tab.
    static const int tabOf[] = {AlbumTab, ImageTab, MusicTab, TransitionTab};
    setCurrentIndex(tabOf[m_state.pages().activePage]);
}

void PropertyPages::showState()
{
    const PageLayout &pages = m_state.pages();
    // The transition tab has no visibility switch and is never hidden here.
    setTabVisible(AlbumTab, pages.albumPage);
    setTabVisible(MusicTab, pages.backgroundMusicPage);
    setTabVisible(ImageTab, pages.backgroundImagePage);
    if (!m_transitions)
        return;
    // A choice with no matching button leaves the checked button as it was.
    if (QAbstractButton *choice = m_transitions->button(m_state.transitionChoice()))
        choice->setChecked(true);
}
