/*
 * Fits a dialog's outer frame into the work area and keeps it there. FitIntoWorkArea caps the
 * size, then lets KeepInWorkArea choose the place. WorkAreaKeeper filters the dialog's Show,
 * Resize and Move events and applies that fit again each time, ignoring the events its own changes
 * cause.
 */
#include "kit/DialogInWorkArea.h"

#include "kit/VornPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QRect>

#include <algorithm>

// Example: a 900 x 700 frame in an 800 x 600 work area becomes 800 x 600, at the place
// KeepInWorkArea picks for that size.
QRect FitIntoWorkArea(const QRect& workArea, const QRect& frame)
{
    const int width = std::min(frame.width(), workArea.width());
    const int height = std::min(frame.height(), workArea.height());
    return QRect(KeepInWorkArea(workArea, frame.left(), frame.top(), width, height), QSize(width, height));
}

namespace {

class WorkAreaKeeper : public QObject {
public:
    // As the dialog's child, the keeper is deleted with the dialog.
    explicit WorkAreaKeeper(QDialog* dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == parent() && !m_adjusting && (type == QEvent::Show || type == QEvent::Resize || type == QEvent::Move))
            keepInside(*static_cast<QDialog*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void keepInside(QDialog& dialog)
    {
        if (!dialog.isVisible())
            return;
        const QRect frame = dialog.frameGeometry();
        const QRect fitted = FitIntoWorkArea(WorkArea(), frame);
        if (fitted == frame)
            return;
        // While this is set, any Resize or Move event that arrives is skipped, so the keeper's own
        // resize and move do not start it again.
        m_adjusting = true;
        // The frame's borders and title lie outside the dialog's own rectangle.
        const QSize borders = frame.size() - dialog.size();
        // resize() takes the inner size. For example, a fitted 800 x 600 frame with 16 x 40 of
        // borders gives 784 x 560.
        dialog.resize(fitted.size() - borders);
        dialog.move(fitted.topLeft());
        m_adjusting = false;
    }

    bool m_adjusting = false;
};

}  // namespace

void KeepDialogInWorkArea(QDialog& dialog) { new WorkAreaKeeper(&dialog); }
