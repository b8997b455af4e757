#pragma once
// A parameter file dropped onto the main window or the view window goes into
// the editor. Only a drop of one local file counts; anything else (text
// dragged into the memo, several files) is left to the control under it.

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// The local file a drop carries when it carries exactly one; empty otherwise.
QString droppedParameterFile(const QMimeData* data);

class ParameterFileDrops : public QObject {
    Q_OBJECT
public:
    using Load = std::function<void(const QString& path)>;

    ParameterFileDrops(QObject* parent, Load load);
    // The widget accepts drops, and a dropped file is taken before the
    // widget's own handling sees it.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Load m_load;
};
