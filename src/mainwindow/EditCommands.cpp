/*
 * Creates the six edit actions on the window and keeps their enabled states in step with whichever
 * registered edit control has the focus. Focus changes, each target's selection, text and undo
 * signals, and clipboard changes all call update, which reads the target's state, turns it into
 * flags through EditCommandsEnabled and sets the actions. Triggering an action runs the matching
 * call on the control that target() returns. The clipboard is first read only after the window's
 * first paint, so Paste stays disabled until then.
 */
#include "mainwindow/EditCommands.h"

#include "mainwindow/PastedText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

// No target gives all-false states. Example: a read-only line edit with a selection and text gets
// only copy and selectAll, since the other flags need writable.
EditCommandStates EditCommandsEnabled(const EditTargetState& target)
{
    if (!target.present)
        return {};
    const bool writable = !target.readOnly;
    EditCommandStates states;
    states.undo = writable && target.canUndo;
    states.cut = writable && target.hasSelection;
    states.copy = target.hasSelection;
    states.paste = writable && target.clipboardHasText;
    states.del = writable && target.hasSelection;
    states.selectAll = target.hasText;
    return states;
}

EditCommands::EditCommands(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // Every action starts disabled; update enables it once a target with the right state is found.
    const auto command = [this](const char* name, QKeySequence key) {
        auto* action = new QAction(m_window);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setEnabled(false);
        return action;
    };
    Action_Undo = command("Action_Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Action_Cut = command("Action_Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    Action_Copy = command("Action_Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    Action_Paste = command("Action_Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    Action_Delete = command("Action_Delete", QKeySequence(Qt::Key_Delete));
    Action_Select = command("Action_Select", QKeySequence(Qt::CTRL | Qt::Key_A));

    // Each command dispatches by the target's type through act, which also refreshes the states
    // afterwards.
    connect(Action_Undo, &QAction::triggered, this, [this] { act([](QPlainTextEdit* e) { e->undo(); }, [](QLineEdit* e) { e->undo(); }); });
    connect(Action_Cut, &QAction::triggered, this, [this] { act([](QPlainTextEdit* e) { e->cut(); }, [](QLineEdit* e) { e->cut(); }); });
    connect(Action_Copy, &QAction::triggered, this, [this] { act([](QPlainTextEdit* e) { e->copy(); }, [](QLineEdit* e) { e->copy(); }); });
    connect(Action_Paste, &QAction::triggered, this, [this] { act([](QPlainTextEdit* e) { e->paste(); }, [](QLineEdit* e) { e->paste(); }); });
    // QPlainTextEdit has no delete slot, so deleteSelection removes the selection through a text
    // cursor.
    connect(Action_Delete, &QAction::triggered, this, &EditCommands::deleteSelection);
    connect(Action_Select, &QAction::triggered, this, [this] { act([](QPlainTextEdit* e) { e->selectAll(); }, [](QLineEdit* e) { e->selectAll(); }); });

    // rememberFocus runs before update, so a move to the menu bar still finds the edit control
    // that was left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        rememberFocus(now);
        update();
    });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::clipboardChanged);
    // The first look at the clipboard waits until the window has been drawn:
    // it asks the window system and, the first time, makes the toolkit load
    // every picture-format plug-in, work that would only hold back the first
    // sight of the window. Until then Paste is off.
    m_window->installEventFilter(this);
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The filter removes itself at the first paint, so it fires once; the zero-delay timer defers
    // the clipboard read until after that paint event has been handled.
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, this, &EditCommands::clipboardChanged);
    }
    return QObject::eventFilter(watched, event);
}

void EditCommands::clipboardChanged()
{
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // Paste is offered exactly when it would insert something.
    m_clipboardHasText = !pastedText(clipboard).isEmpty();
    update();
}

void EditCommands::addTarget(QPlainTextEdit* edit)
{
    // Each add calls update, so a target that already has the focus gets its states at once.
    m_targets.append(edit);
    connect(edit, &QPlainTextEdit::selectionChanged, this, &EditCommands::update);
    connect(edit, &QPlainTextEdit::textChanged, this, &EditCommands::update);
    connect(edit, &QPlainTextEdit::undoAvailable, this, &EditCommands::update);
    update();
}

void EditCommands::addTarget(QLineEdit* edit)
{
    m_targets.append(edit);
    connect(edit, &QLineEdit::selectionChanged, this, &EditCommands::update);
    // QLineEdit has no undoAvailable signal; its Undo state is read again on selection, text and
    // focus changes.
    connect(edit, &QLineEdit::textChanged, this, &EditCommands::update);
    update();
}

bool EditCommands::isTarget(const QWidget* widget) const
{
    // Targets that have been deleted turn null in the list and never match, and a null widget
    // matches nothing.
    for (const QPointer<QWidget>& target : m_targets)
        if (target && target == widget)
            return true;
    return false;
}

void EditCommands::rememberFocus(QWidget* now)
{
    // Focus moving to the menu bar or a menu keeps m_lastTarget; any other non-target clears it.
    if (isTarget(now))
        m_lastTarget = now;
    else if (!qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now))
        m_lastTarget = nullptr;
}

QWidget* EditCommands::target() const
{
    // The window's own focus child stays the same while one of its menus is open.
    QWidget* focused = m_window->focusWidget();
    if (isTarget(focused))
        return focused;
    // While the menu bar is worked from the keyboard it holds the focus; the
    // commands still act on the edit control the user left for it.
    if (qobject_cast<QMenuBar*>(focused) && isTarget(m_lastTarget))
        return m_lastTarget;
    return nullptr;
}

EditTargetState EditCommands::targetState() const
{
    EditTargetState state;
    QWidget* focused = target();
    if (!focused)
        return state;
    state.present = true;
    state.clipboardHasText = m_clipboardHasText;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
        state.readOnly = memo->isReadOnly();
        state.hasSelection = memo->textCursor().hasSelection();
        state.hasText = !memo->document()->isEmpty();
        state.canUndo = memo->document()->isUndoAvailable();
    } else if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        state.readOnly = line->isReadOnly();
        state.hasSelection = line->hasSelectedText();
        state.hasText = !line->text().isEmpty();
        state.canUndo = line->isUndoAvailable();
    }
    return state;
}

void EditCommands::update()
{
    const EditCommandStates states = EditCommandsEnabled(targetState());
    Action_Undo->setEnabled(states.undo);
    Action_Cut->setEnabled(states.cut);
    Action_Copy->setEnabled(states.copy);
    Action_Paste->setEnabled(states.paste);
    Action_Delete->setEnabled(states.del);
    Action_Select->setEnabled(states.selectAll);
}

void EditCommands::act(const std::function<void(QPlainTextEdit*)>& onMemo, const std::function<void(QLineEdit*)>& onLine)
{
    QWidget* focused = target();
    // With no target neither cast succeeds, so the command only refreshes the states.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focused))
        onMemo(memo);
    else if (auto* line = qobject_cast<QLineEdit*>(focused))
        onLine(line);
    update();
}

void EditCommands::deleteSelection()
{
    QWidget* focused = target();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
        // The cursor is a copy: setting it back moves the edit's visible cursor to where the
        // selection was.
        QTextCursor cursor = memo->textCursor();
        cursor.removeSelectedText();
        memo->setTextCursor(cursor);
    } else if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        // Without a selection del would remove the character after the cursor, so it runs only on
        // a selection.
        if (line->hasSelectedText())
            line->del();
    }
    update();
}
