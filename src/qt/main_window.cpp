#include "qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <exception>

#include "platform/gestures.h"
#include "platform/text.h"
#include "qt/accessibility.h"
#include "qt/binders.h"
#include "qt/colors.h"
#include "qt/find_box.h"
#include "qt/icons.h"
#include "qt/key_codes.h"
#include "qt/list_model.h"
#include "qt/list_view.h"
#include "qt/shop_chooser.h"
#include "qt/status_panel.h"
#include "qt/text_codec.h"
#include "qt/translations.h"
#include "qt/twips.h"
#include "ui/layout.h"
#include "ui/program.h"

namespace pv::qt {

namespace {

// The area below the menu bar; every control is placed in it by position.
class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void()> onResize;

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (onResize)
            onResize();
    }
};

constexpr double kPointSize = 9.0;
// 24 pixels at 96 dots per inch.
constexpr int kToolbarIconTwips = 360;
// The first status panel is wide enough for its design text, never narrower than this.
constexpr int kMinCatPanelTwips = 2400;

}  // namespace

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program), screen_(program.screen) {
    loadResources();
    setWindowIcon(QIcon(QStringLiteral(":/provendle.svg")));
    // Right-clicks belong to the controls; the window has no menu of its own to offer.
    setContextMenuPolicy(Qt::NoContextMenu);

    baseFont_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    baseFont_.setPointSizeF(kPointSize);

    buildClient();
    buildMenus();

    screen_.form.setObserver([this](Change c, int) {
        if (c != Change::Property)
            return;
        const QString title = toQString(screen_.form.caption());
        if (windowTitle() != title)
            setWindowTitle(title);
        if (screen_.form.visible() == shownByModel_ || ending_)
            return;
        shownByModel_ = screen_.form.visible();
        setVisible(shownByModel_);
    });
    setWindowTitle(toQString(screen_.form.caption()));

    const Resolution r = Resolution::of(*this);
    const Rect g = screen_.form.geometry();
    if (g.width > 0 && g.height > 0) {
        move(r.xPixels(g.left), r.yPixels(g.top));
        resize(r.xPixels(g.width), r.yPixels(g.height));
    }
    // Lay the window out now, hidden as it is, so the models know its sizes before start-up.
    if (layout())
        layout()->activate();
    layoutClient();

    keepTheLayoutsMinimum();
    qApp->installEventFilter(this);
    syncNow();
}

MainWindow::~MainWindow() {
    // The models outlive the window; they must not call into it any more.
    for (auto& b : bindings_) b->model->setObserver({});
    screen_.form.setObserver({});
}

// ---------------------------------------------------------------- building

void MainWindow::buildClient() {
    auto* client = new ClientArea(this);
    client_ = client;
    // Only what is shown is read out: not the hidden edit boxes, not the panels that are not up.
    exposeShownChildrenOnly(*client_, QAccessible::Client);
    setCentralWidget(client_);
    client_->setFont(baseFont_);
    // The window shows the system's menu colour with blue text.
    QPalette pal = client_->palette();
    if (screen_.form.backColor() != Control::kSystemColor) {
        pal.setColor(QPalette::Window, colorOf(screen_.form.backColor()));
    }
    if (screen_.form.foreColor() != Control::kSystemColor) {
        pal.setColor(QPalette::WindowText,
                     readableOn(colorOf(screen_.form.foreColor()), pal.color(QPalette::Window)));
    }
    client_->setPalette(pal);
    client_->setAutoFillBackground(true);

    const Resolution r = Resolution::of(*this);
    client_->setMinimumWidth(r.xPixels(kMinClientWidth));
    client_->setMinimumHeight(r.yPixels(kMinClientHeight));

    // Controls inside a frame are its children, placed relative to it.
    std::unordered_map<const Control*, Control*> frameOf;
    for (Control* c : screen_.controls()) {
        if (auto* f = dynamic_cast<Frame*>(c)) {
            for (Control* child : f->children()) frameOf[child] = f;
        }
    }
    for (Control* c : screen_.controls()) {
        if (c == &screen_.toolbar || c == &screen_.statusBar)
            continue;
        auto it = frameOf.find(c);
        QWidget* parent = it == frameOf.end() ? client_ : widgetOf(*it->second);
        bindControl(*this, *c, parent);
    }
    buildToolbar();
    buildStatusBar();

    // Bottom to top: the recipe panel and the editor cover the lists exactly, the item box covers
    // the item list.
    for (Control* c : std::initializer_list<Control*>{&screen_.categoryList, &screen_.todaysList,
                                                      &screen_.itemList, &screen_.editItemBox,
                                                      &screen_.recipePanel, &screen_.notesEditor}) {
        widgetOf(*c)->raise();
    }
    bindWidget(*this, screen_.findBox, client_)->raise();
    bindWidget(*this, screen_.shopChooser, client_)->raise();
    toolbar_->raise();
    status_->raise();

    orderTabs();
    closeEditItemBoxByEscape();
    nameForAssistiveTechnology();
    giveListsHints();

    client->onResize = [this] { layoutClient(); };
}

void MainWindow::orderTabs() {
    // Where a list is built: the categories, their items, today's list; then the recipe panel.
    const std::vector<Control*> chain{&screen_.categoryList,
                                      &screen_.itemList,
                                      &screen_.shopChooser,
                                      &screen_.todaysList,
                                      &screen_.changeNameButton,
                                      &screen_.deleteItemButton,
                                      &screen_.editItemCancelButton,
                                      &screen_.recipeList,
                                      &screen_.newRecipeButton,
                                      &screen_.deleteRecipeButton,
                                      &screen_.saveIngredientsButton,
                                      &screen_.getIngredientsButton,
                                      &screen_.notesEditor};
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(widgetOf(*chain[i - 1]), widgetOf(*chain[i]));
}

void MainWindow::closeEditItemBoxByEscape() {
    // The key of every dialog's Cancel. A shortcut of the box is live only while the box shows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), widgetOf(screen_.editItemBox));
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this,
            [this] { handle([this] { gesture::click(screen_.editItemCancelButton); }); });
}

void MainWindow::nameForAssistiveTechnology() {
    const std::pair<Control*, const char*> names[] = {
        {&screen_.categoryList, QT_TR_NOOP("Categories")},
        {&screen_.itemList, QT_TR_NOOP("Line items")},
        {&screen_.todaysList, QT_TR_NOOP("Today's list")},
        {&screen_.recipeList, QT_TR_NOOP("Available Recipes")},
        {&screen_.notesEditor, QT_TR_NOOP("Recipe notes")},
        {&screen_.editItemName, QT_TR_NOOP("Item being edited")},
    };
    for (const auto& [control, name] : names)
        widgetOf(*control)->setAccessibleName(translatedMark("pv::qt::MainWindow", name));
    widgetOf(screen_.recipePanel)->setAccessibleName(tr("Recipe collection"));
    toolbar_->setAccessibleName(tr("Toolbar"));
    status_->setAccessibleName(tr("Status bar"));
    // A toolbar button is known by what its design tool tip says; the name stays when tool tips
    // are turned off.
    for (const auto& info : screen_.toolbar.buttons()) {
        if (info.separator())
            continue;
        if (QAction* a = toolbarAction(info.key)) {
            if (QWidget* button = toolbar_->widgetForAction(a))
                button->setAccessibleName(toQString(info.toolTip));
        }
    }
    // The button the toolbar shows for the buttons that do not fit.
    if (auto* more = toolbar_->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More toolbar buttons"));
}

void MainWindow::giveListsHints() {
    const auto hint = [this](const Control& list, std::function<QString()> text) {
        if (auto* v = qobject_cast<ListView*>(widgetOf(list)))
            v->emptyHint = std::move(text);
    };
    hint(screen_.categoryList,
         [] { return tr("No categories yet.\nItems > New Category makes the first one."); });
    hint(screen_.itemList, [this] {
        if (screen_.categoryEdit.text().empty())
            return tr("Click a category below to see its items.");
        return tr("No items in this category yet.\nItems > New Item adds one.");
    });
    // The item box and Re-Name work on the row pointed at.
    for (const Control* list : {static_cast<const Control*>(&screen_.itemList),
                                static_cast<const Control*>(&screen_.recipeList)}) {
        if (auto* v = qobject_cast<ListView*>(widgetOf(*list)))
            v->rightPressChooses = true;
    }
    hint(screen_.todaysList,
         [] { return tr("Today's list is empty.\nDouble-click an item to put it on the list."); });
    // Today's list shows each entry's amount at the right end of its row.
    if (auto* v = qobject_cast<ListView*>(widgetOf(screen_.todaysList))) {
        if (auto* m = qobject_cast<ListBoxModel*>(v->model()))
            m->amountOf = [this](int row) { return program_.today.amountAt(row); };
        v->setItemDelegate(new AmountDelegate(v));
    }
    hint(screen_.recipeList,
         [] { return tr("No recipes yet.\nRecipes > New Recipe keeps today's list as one."); });
}

Binding& MainWindow::bind(Control& model, QWidget* widget, std::function<void(Binding&)> sync) {
    auto b = std::make_unique<Binding>();
    b->model = &model;
    b->widget = widget;
    b->sync = std::move(sync);
    if (widget) {
        widget->setObjectName(QString::fromStdString(model.name()));
        b->basePalette = widget->palette();
    }
    Binding& ref = *b;
    byModel_[&model] = &ref;
    bindings_.push_back(std::move(b));
    observe(ref);
    return ref;
}

void MainWindow::observe(Binding& b) {
    b.model->setObserver([this, &b](Change c, int index) { changed(b, c, index); });
    b.pending = true;
    pending_.push_back(&b);
}

void MainWindow::buildToolbar() {
    toolbar_ = new QToolBar(client_);
    exposeShownChildrenOnly(*toolbar_, QAccessible::ToolBar);
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const int side = Resolution::of(*this).xPixels(kToolbarIconTwips);
    toolbar_->setIconSize(QSize(side, side));
    for (const auto& info : screen_.toolbar.buttons()) {
        if (info.separator()) {
            toolbarActions_.push_back(toolbar_->addSeparator());
            continue;
        }
        // No text: a button without a tool tip must show none, and Qt would offer the text.
        auto* a = toolbar_->addAction(pictureIcon(info.picture), QString());
        a->setObjectName(QString::fromStdString(info.key));
        const std::string key = info.key;
        connect(a, &QAction::triggered, this,
                [this, key] { handle([this, key] { gesture::click(screen_.toolbar, key); }); });
        toolbarActions_.push_back(a);
    }
    bind(screen_.toolbar, toolbar_, [this](Binding&) { syncToolbar(); });
}

void MainWindow::buildStatusBar() {
    auto* bar = new QFrame(client_);
    status_ = bar;
    exposeShownChildrenOnly(*bar, QAccessible::StatusBar);
    // The status bar keeps the system's text colour; only the window's own text is blue.
    QPalette pal = bar->palette();
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    bar->setPalette(pal);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // A line above the bar and a thin box round each panel, as a status bar shows them.
    bar->setStyleSheet(
        QStringLiteral("#StatusBar1 { border-top: 1px solid palette(mid); }"
                       "QLabel { border: 1px solid palette(mid); padding: 1px 4px; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 3, 2, 2);
    row->setSpacing(3);
    for (std::size_t i = 0; i < screen_.statusBar.panels().size(); ++i) {
        auto* panel = new StatusPanel(bar);
        panel->setTextFormat(Qt::PlainText);
        panel->setObjectName(QString::fromStdString(screen_.statusBar.panels()[i].key));
        // The list's panel takes the width the recipe's leaves; a panel after it (the phone's)
        // is shown only while it has something to say.
        const bool stretches = i == 1 || screen_.statusBar.panels().size() == 1;
        row->addWidget(panel, stretches ? 1 : 0);
        if (i > 1)
            panel->hide();
        statusPanels_.push_back(panel);
        // Bold or not, the bar keeps the height it has in bold type.
        panel->setFont(controlFont(true));
    }
    statusHeight_ = bar->sizeHint().height();
    bind(screen_.statusBar, bar, [this](Binding&) {
        const StatusBar& sb = screen_.statusBar;
        const QFont f = controlFont(sb.bold());
        for (std::size_t i = 0; i < statusPanels_.size() && i < sb.panels().size(); ++i) {
            QLabel* p = statusPanels_[i];
            if (p->font() != f)
                p->setFont(f);
            p->setText(toQString(sb.panels()[i].text));
            p->setToolTip(toQString(sb.toolTip()));
            if (i > 1)
                p->setVisible(!sb.panels()[i].text.empty());
        }
        if (!statusPanels_.empty() && statusPanels_.size() > 1) {
            const QFontMetrics fm(controlFont(true));
            const int design =
                fm.horizontalAdvance(toQString(screen_.statusBar.panels().front().text)) + 12;
            statusPanels_.front()->setFixedWidth(
                std::max(design, resolution().xPixels(kMinCatPanelTwips)));
        }
        status_->setVisible(sb.visible());
        status_->setEnabled(sb.enabled());
    });
}

void MainWindow::buildMenus() {
    for (MenuItem* top : screen_.menuBar) {
        QMenu* menu = menuBar()->addMenu(toQString(top->caption()));
        QAction* title = menu->menuAction();
        title->setObjectName(QString::fromStdString(top->name()));
        actions_[top] = title;
        menuTitles_[menu] = top;
        bind(*top, nullptr, [this, title, top](Binding&) { syncMenuItem(title, *top); });
        for (MenuItem* m : top->children()) {
            QAction* a =
                m->isSeparator() ? menu->addSeparator() : menu->addAction(toQString(m->caption()));
            a->setObjectName(QString::fromStdString(m->name()));
            if (!m->shortcut().empty()) {
                a->setShortcut(QKeySequence::fromString(QString::fromStdString(m->shortcut()),
                                                        QKeySequence::PortableText));
                a->setShortcutContext(Qt::WindowShortcut);
            }
            actions_[m] = a;
            connect(a, &QAction::triggered, this, [this, a, m] {
                handle([m] { gesture::choose(*m); });
                // Qt ticks a checkable action by itself; the command decides.
                syncMenuItem(a, *m);
            });
            bind(*m, nullptr, [this, a, m](Binding&) { syncMenuItem(a, *m); });
        }
    }
}

// ---------------------------------------------------------------- following the models

void MainWindow::changed(Binding& b, Change c, int index) {
    switch (c) {
        case Change::Inserted:
            if (b.listModel)
                b.view->quietly([&] { b.listModel->inserted(index); });
            b.indexDirty = true;
            break;
        case Change::Removed:
            if (b.listModel)
                b.view->quietly([&] { b.listModel->removed(index); });
            b.indexDirty = true;
            break;
        case Change::Entry:
            if (b.listModel)
                b.listModel->entryChanged(index);
            break;
        case Change::Reset:
            if (b.listModel)
                b.view->quietly([&] { b.listModel->reset(); });
            b.indexDirty = true;
            break;
        case Change::Index:
            // A scan may walk the current entry through the whole list; only the last position
            // is shown, after the handler.
            b.indexDirty = true;
            break;
        case Change::Focus:
            b.focus = true;
            break;
        case Change::Property:
            b.dirty = true;
            break;
    }
    if (!b.pending) {
        b.pending = true;
        pending_.push_back(&b);
    }
    queueSync();
}

void MainWindow::queueSync() {
    // Changes made inside a handler are applied when it returns; changes made elsewhere (during
    // start-up, or while a handler waits in a dialog) on the next pass of the event loop.
    if (syncQueued_)
        return;
    syncQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        syncQueued_ = false;
        syncNow();
    });
}

void MainWindow::handle(const std::function<void()>& handler) {
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        program_.svc.dialogs.msgBox(
            {fromQString(tr("The command could not be completed.")) + kCrLf + kCrLf + e.what(),
             "Provendle!", Buttons::OK, Icon::Critical, 1});
    }
    --depth_;
    if (depth_ == 0)
        syncNow();
}

void MainWindow::load() {
    handle([this] { program_.startupCommands.startUp(); });
}

void MainWindow::syncNow() {
    if (syncing_)
        return;
    QScopedValueRollback<bool> guard(syncing_, true);
    while (!pending_.empty()) {
        std::vector<Binding*> batch;
        batch.swap(pending_);
        for (Binding* b : batch) {
            b->pending = false;
            if (b->dirty) {
                b->dirty = false;
                b->sync(*b);
            }
        }
        for (Binding* b : batch) {
            if (b->indexDirty && b->view) {
                b->indexDirty = false;
                b->view->showCurrent(b->current());
            }
        }
        for (Binding* b : batch) {
            // An empty list's hint may follow other controls (the selected category).
            if (b->view && b->view->model() && b->view->model()->rowCount() == 0)
                b->view->viewport()->update();
        }
        for (Binding* b : batch) {
            if (b->focus) {
                b->focus = false;
                if (b->widget && b->widget->isVisible())
                    b->widget->setFocus(Qt::OtherFocusReason);
            }
        }
    }
}

QFont MainWindow::controlFont(bool bold) const {
    QFont f = baseFont_;
    f.setBold(bold);
    return f;
}

Resolution MainWindow::resolution() const {
    return Resolution::of(*client_);
}

void MainWindow::syncToolbar() {
    const Toolbar& tb = screen_.toolbar;
    const auto& buttons = tb.buttons();
    for (std::size_t i = 0; i < buttons.size() && i < toolbarActions_.size(); ++i) {
        if (buttons[i].separator())
            continue;
        QAction* a = toolbarActions_[i];
        a->setEnabled(buttons[i].enabled && tb.enabled());
        a->setToolTip(toQString(buttons[i].toolTip));
    }
    if (toolbar_->isVisibleTo(client_) != tb.visible())
        toolbar_->setVisible(tb.visible());
}

void MainWindow::syncMenuItem(QAction* a, const MenuItem& m) {
    if (!m.isSeparator()) {
        const QString text = toQString(m.caption());
        if (a->text() != text)
            a->setText(text);
    }
    a->setEnabled(m.enabled());
    a->setVisible(m.visible());
    // Only a ticked item shows a tick box, so plain commands keep a plain look.
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
}

// ---------------------------------------------------------------- window geometry and events

void MainWindow::layoutClient() {
    if (!toolbar_ || !status_)
        return;
    const Resolution r = Resolution::of(*client_);
    const int w = client_->width();
    const int h = client_->height();
    const int th = toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, 0, w, th);
    const int sh = statusHeight_;
    status_->setGeometry(0, h - sh, w, sh);
    screen_.toolbar.setGeometry({0, 0, r.xTwips(w), r.yTwips(th)});
    screen_.statusBar.setGeometry({0, r.yTwips(h - sh), r.xTwips(w), r.yTwips(sh)});
    reportFormGeometry();
    handle([this] { program_.viewCommands.arrangeControls(); });
}

void MainWindow::reportFormGeometry() {
    const Resolution r = Resolution::of(*this);
    const QRect outer = frameGeometry();
    screen_.form.move(r.xTwips(outer.x()), r.yTwips(outer.y()), r.xTwips(outer.width()),
                      r.yTwips(outer.height()));
    screen_.form.setClientSize(r.xTwips(client_->width()), r.yTwips(client_->height()));
}

void MainWindow::keepTheLayoutsMinimum() {
    // Below the layout's least height the lists would stay where they were and the status bar
    // cover them; the window never gets that low. The frame counts once it is known.
    const Resolution r = Resolution::of(*this);
    const int frame = std::max(0, frameGeometry().height() - geometry().height());
    int least = r.yPixels(kMinOuterHeight) - frame;
    while (r.yTwips(least + frame) < kMinOuterHeight) ++least;
    if (minimumHeight() != least)
        setMinimumHeight(least);
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    keepTheLayoutsMinimum();
    if (sizedFromModel_)
        return;
    sizedFromModel_ = true;
    // The design size is the outer size; once the frame is known, take it off.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() > 0 || frame.height() > 0)
        resize(size() - frame);
}

bool MainWindow::restoreUserGeometry(const QByteArray& geometry) {
    if (!restoreGeometry(geometry))
        return false;
    // The restored size is the one the user gave the window, frame and all.
    sizedFromModel_ = true;
    return true;
}

void MainWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    reportFormGeometry();
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        screen_.form.setMinimized(isMinimized());
        handle([this] { program_.viewCommands.arrangeControls(); });
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The window-closing steps run once, and never after "Exit".
    if (!unloaded_ && !ending_) {
        unloaded_ = true;
        handle([this] { program_.startupCommands.shutDown(); });
    }
    e->accept();
    shownByModel_ = false;
    screen_.form.setVisible(false);
    emit programEnded();
}

void MainWindow::endProgram() {
    ending_ = true;
    close();
}

bool MainWindow::isMenuShortcut(const QKeyEvent& e) const {
    const QKeySequence pressed(
        QKeyCombination(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(e.key())));
    for (const auto& [item, action] : actions_) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed && action->isEnabled())
            return true;
    }
    return false;
}

bool MainWindow::isTextFieldsOwn(const QWidget& w, const QKeyEvent& k) {
    // A user copying the text being typed must never be asked to clear the list instead, nor
    // take back a change of today's list with the key that takes back typing.
    bool readOnly = false;
    if (const auto* line = qobject_cast<const QLineEdit*>(&w))
        readOnly = line->isReadOnly();
    else if (const auto* text = qobject_cast<const QPlainTextEdit*>(&w))
        readOnly = text->isReadOnly();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(&w))
        readOnly = rich->isReadOnly();
    else
        return false;
    if (k.matches(QKeySequence::Copy) || k.matches(QKeySequence::SelectAll))
        return true;
    return !readOnly && (k.matches(QKeySequence::Cut) || k.matches(QKeySequence::Paste) ||
                         k.matches(QKeySequence::Undo) || k.matches(QKeySequence::Redo));
}

Control* MainWindow::controlOf(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        for (const auto& [model, b] : byModel_) {
            if (b->widget == w)
                return const_cast<Control*>(model);
        }
    }
    return nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // F1 while a menu of the menu bar is open opens the help at that menu's topic.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        if (auto it = menuTitles_.find(watched); it != menuTitles_.end()) {
            const MenuItem* title = it->second;
            static_cast<QMenu*>(watched)->close();
            handle([&] { program_.helpCommands.showContextHelp(title, nullptr); });
            return true;
        }
    }
    // A key on a control that is not a list reaches the window's KeyDown (the lists raise their
    // own keys); only when that is bound, so typing costs nothing otherwise.
    if (e->type() == QEvent::KeyPress && screen_.form.onKeyDown.bound()) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only where the key arrives first: a key a widget passes on reaches its parents too.
        if (w && w == QApplication::focusWidget() && isAncestorOf(w) &&
            !qobject_cast<ListView*>(w)) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (Control* c = controlOf(w)) {
                handle([&] {
                    gesture::pressKey(screen_.form, *c, vbKeyCode(*k),
                                      ListView::shiftMask(k->modifiers()));
                });
            } else if (k->key() == Qt::Key_F1) {
                // A widget of the window's own (a toolbar button) has no topic: the contents.
                handle([&] { program_.helpCommands.showContextHelp(nullptr, nullptr); });
            }
        }
    }
    // The menu's shortcuts come before the controls' own keys (Ctrl+C is "Clear List and Start
    // Over" where a list would copy), as the window's menu takes them first; only a text field
    // keeps its editing keys.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(e);
        if (w && (w == this || isAncestorOf(w))) {
            if (isTextFieldsOwn(*w, *k)) {
                k->accept();
                return true;
            }
            if (isMenuShortcut(*k)) {
                e->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- lookups

QWidget* MainWindow::widgetOf(const Control& c) const {
    auto it = byModel_.find(&c);
    return it == byModel_.end() ? nullptr : it->second->widget;
}

QAction* MainWindow::actionOf(const MenuItem& m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* MainWindow::toolbarAction(const std::string& key) const {
    for (QAction* a : toolbarActions_) {
        if (a->objectName() == QString::fromStdString(key))
            return a;
    }
    return nullptr;
}

QLabel* MainWindow::statusPanel(const std::string& key) const {
    for (QLabel* p : statusPanels_) {
        if (p->objectName() == QString::fromStdString(key))
            return p;
    }
    return nullptr;
}

}  // namespace pv::qt
