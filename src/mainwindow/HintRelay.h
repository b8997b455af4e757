#pragma once
// The application's current hint: whenever the mouse comes over a control with
// another tooltip text, the long part of that text goes to the preview's
// status line (an empty long part returns the status line to its info page).

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

class HintRelay : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const QString& longHint)>;

    // Watches every widget of the application; the sink receives long parts.
    explicit HintRelay(Sink sink, QObject* parent = nullptr);
    ~HintRelay() override;

    // The hint of the highlighted menu item (empty for none) takes the status line.
    void showMenuHint(const QString& hint) { changeTo(hint); }

    // The whole tooltip text the mouse is over now.
    const QString& currentHint() const { return m_current; }

    // The hint of a control, or of the nearest control around it in the same window.
    static QString hintAt(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changeTo(const QString& hint);

    Sink m_sink;
    QString m_current;
};
