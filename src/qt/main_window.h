#pragma once
// The main window: shows the program's MainScreen with one widget per control model, placed by the
// models' geometry, turns the user's actions into the screen's handlers and follows every change of
// the models afterwards.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "qt/binding.h"

class QAction;
class QLabel;
class QToolBar;

namespace pv {
class MenuItem;
class Program;
}  // namespace pv

namespace pv::qt {

class MainWindow : public QMainWindow, private BindingHost {
    Q_OBJECT
  public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs one handler of the screen, then brings every changed widget up to date. Handlers
    // started from inside another (a resize during start-up) join the outer one.
    void handle(const std::function<void()>& handler) override;
    // Start-up, as one handler.
    void load();
    // Ends the program without the window-closing steps.
    void endProgram();
    // Applies what has changed in the models now rather than on the next pass of the event loop.
    void syncNow();
    // Puts the hidden window where the user left it (the bytes of saveGeometry) instead of the
    // design place; false when the bytes are not a window's geometry.
    bool restoreUserGeometry(const QByteArray& geometry);

    MainScreen& screen() override { return screen_; }
    // The widget of a control model (the frame widget for a frame), nullptr for none.
    QWidget* widgetOf(const Control& c) const;
    QAction* actionOf(const MenuItem& m) const;
    QAction* toolbarAction(const std::string& key) const;
    QToolBar* toolBar() const { return toolbar_; }
    QWidget* clientArea() const { return client_; }
    QLabel* statusPanel(const std::string& key) const;

  signals:
    void programEnded();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    Binding& bind(Control& model, QWidget* widget, std::function<void(Binding&)> sync) override;
    bool syncing() const override { return syncing_; }
    Resolution resolution() const override;
    QFont controlFont(bool bold) const override;

    void observe(Binding& b);
    void changed(Binding& b, Change c, int index);
    void queueSync();

    void buildClient();
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void orderTabs();
    void closeEditItemBoxByEscape();
    void nameForAssistiveTechnology();
    void giveListsHints();
    // The control whose widget is `w` or holds it, nullptr for none.
    Control* controlOf(const QWidget* w) const;

    void syncToolbar();
    void syncMenuItem(QAction* a, const MenuItem& m);
    void layoutClient();
    void reportFormGeometry();
    // The least window height at which the layout places the lists (see kMinOuterHeight).
    void keepTheLayoutsMinimum();
    bool isMenuShortcut(const QKeyEvent& e) const;
    // The standard editing keys of a text field with the focus (Copy, Cut, Paste, Select All,
    // Undo, Redo; a read-only field keeps Copy and Select All only).
    static bool isTextFieldsOwn(const QWidget& w, const QKeyEvent& k);

    Program& program_;
    MainScreen& screen_;
    QWidget* client_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QWidget* status_ = nullptr;
    std::vector<QLabel*> statusPanels_;
    std::vector<QAction*> toolbarActions_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const Control*, Binding*> byModel_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    // The menu bar's menus and the title each belongs to, for F1 while one is open.
    std::unordered_map<const QObject*, const MenuItem*> menuTitles_;
    std::vector<Binding*> pending_;
    QFont baseFont_;
    int depth_ = 0;
    bool syncQueued_ = false;
    bool syncing_ = false;
    bool unloaded_ = false;
    bool ending_ = false;
    bool sizedFromModel_ = false;
    bool shownByModel_ = false;
    int statusHeight_ = 0;
};

}  // namespace pv::qt
