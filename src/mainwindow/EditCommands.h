#pragma once
// The standard edit commands (Undo, Cut, Copy, Paste, Delete, Select All).
// Each acts on the edit control of the window that has the keyboard focus,
// and is enabled only while it can act there.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What the focused edit control offers the commands.
struct EditTargetState {
    bool present = false;  // an edit control has the focus
    bool readOnly = false;
    bool hasSelection = false;
    bool hasText = false;
    bool canUndo = false;
    bool clipboardHasText = false;
};

struct EditCommandStates {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool del = false;
    bool selectAll = false;
    friend bool operator==(const EditCommandStates&, const EditCommandStates&) = default;
};

// Cut, Copy and Delete while text is selected, Paste while the clipboard holds
// text, Select All while the control holds text, Undo while it can undo; a
// read-only control offers only Copy and Select All.
EditCommandStates EditCommandsEnabled(const EditTargetState& target);

class EditCommands : public QObject {
    Q_OBJECT
public:
    explicit EditCommands(QWidget* window);

    // The edit controls the commands act on while one of them has the focus.
    void addTarget(QPlainTextEdit* edit);
    void addTarget(QLineEdit* edit);

    QAction* Action_Undo = nullptr;
    QAction* Action_Cut = nullptr;
    QAction* Action_Copy = nullptr;
    QAction* Action_Paste = nullptr;
    QAction* Action_Delete = nullptr;
    QAction* Action_Select = nullptr;

    // The target with the focus in the window, or none.
    QWidget* target() const;
    // Enables each command by what the target offers now.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditTargetState targetState() const;
    bool isTarget(const QWidget* widget) const;
    void rememberFocus(QWidget* now);
    void clipboardChanged();
    void act(const std::function<void(QPlainTextEdit*)>& onMemo, const std::function<void(QLineEdit*)>& onLine);
    void deleteSelection();

    QWidget* m_window = nullptr;
    QList<QPointer<QWidget>> m_targets;
    // The target that had the focus last, kept while the menu bar borrows it.
    QPointer<QWidget> m_lastTarget;
    // Whether the clipboard holds text, looked at only when the clipboard
    // changes: asking another program's clipboard for its text at every key
    // would be a round trip to that program each time.
    bool m_clipboardHasText = false;
};
