#include "kit/VornCursor.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

constexpr int CursorSide = 32;
constexpr char NumberProperty[] = "programCursor";

struct CursorPicture {
    int number;
    const char* path;
    QPoint hotSpot;
};
constexpr std::array<CursorPicture, 4> CursorPictures{{
    {cur3DArrow, ":/cursors/arrow.svg", {2, 2}},
    {cur3DHand, ":/cursors/hand.svg", {11, 2}},
    {cur3DWait, ":/cursors/wait.svg", {16, 16}},
    {cur3DMove, ":/cursors/move.svg", {16, 16}},
}};

// The move arrows' spread per frame: at rest, out, further out, in, further in.
constexpr double MoveFrameScale[CursorMoveFrames] = {1.0, 1.08, 1.16, 0.92, 0.84};

// One frame drawn from a picture, turned and scaled about the cursor's centre.
QPixmap drawFrame(QSvgRenderer& picture, double degrees, double scale)
{
    QPixmap pixmap(CursorSide, CursorSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(CursorSide / 2.0, CursorSide / 2.0);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    painter.translate(-CursorSide / 2.0, -CursorSide / 2.0);
    picture.render(&painter, QRectF(0, 0, CursorSide, CursorSide));
    return pixmap;
}

struct CursorSet {
    bool installed = false;
    // Per number, its frames; empty for a number without a picture.
    std::array<std::vector<QCursor>, 7> frames;
};

CursorSet& cursors()
{
    static CursorSet set;
    return set;
}

int frameCount(int number)
{
    if (number < 0 || number >= int(cursors().frames.size()))
        return 0;
    return int(cursors().frames[std::size_t(number)].size());
}

// Steps the animated cursors: each has its round of frames and the widgets
// (and possibly the whole application) that show it.
class CursorAnimator : public QObject {
public:
    explicit CursorAnimator(QObject* parent) : QObject(parent)
    {
        for (Animation* animation : {&m_wait, &m_move}) {
            animation->timer.setSingleShot(true);
            connect(&animation->timer, &QTimer::timeout, this, [this, animation] { advance(*animation); });
        }
        m_wait.number = cur3DWait;
        m_move.number = cur3DMove;
        m_wait.steps = AnimatedCursorSteps(cur3DWait);
        m_move.steps = AnimatedCursorSteps(cur3DMove);
    }

    static CursorAnimator& instance()
    {
        static QPointer<CursorAnimator> animator;
        if (!animator)
            animator = new CursorAnimator(QCoreApplication::instance());
        return *animator;
    }

    QCursor current(int number) const
    {
        const Animation* animation = find(number);
        const int frame = animation ? animation->steps[animation->step].frame : 0;
        return ProgramCursorFrame(number, frame);
    }

    void show(QWidget* widget, int number)
    {
        forget(widget);
        if (Animation* animation = find(number); animation && frameCount(number) > 1) {
            animation->widgets.append(widget);
            run(*animation);
        }
    }

    void forget(QWidget* widget)
    {
        for (Animation* animation : {&m_wait, &m_move})
            animation->widgets.removeAll(widget);
    }

    void showOnApplication(int number)
    {
        m_wait.application = false;
        m_move.application = false;
        if (Animation* animation = find(number); animation && frameCount(number) > 1) {
            animation->application = true;
            run(*animation);
        }
    }

    void stopAll()
    {
        for (Animation* animation : {&m_wait, &m_move}) {
            animation->timer.stop();
            animation->widgets.clear();
            animation->application = false;
        }
    }

private:
    struct Animation {
        int number = 0;
        std::vector<CursorStep> steps;
        std::size_t step = 0;
        QTimer timer;
        QList<QPointer<QWidget>> widgets;
        bool application = false;
    };

    Animation* find(int number)
    {
        return number == cur3DWait ? &m_wait : number == cur3DMove ? &m_move : nullptr;
    }
    const Animation* find(int number) const
    {
        return number == cur3DWait ? &m_wait : number == cur3DMove ? &m_move : nullptr;
    }

    void run(Animation& animation)
    {
        if (!animation.timer.isActive())
            animation.timer.start(CursorTicksToMs(animation.steps[animation.step].ticks));
    }

    void advance(Animation& animation)
    {
        animation.widgets.removeAll(QPointer<QWidget>());
        if (animation.widgets.isEmpty() && !animation.application)
            return;  // nobody shows it: the timer rests until it is shown again
        animation.step = (animation.step + 1) % animation.steps.size();
        const QCursor cursor = current(animation.number);
        for (const QPointer<QWidget>& widget : animation.widgets)
            widget->setCursor(cursor);
        if (animation.application && QApplication::overrideCursor())
            QApplication::changeOverrideCursor(cursor);
        run(animation);
    }

    Animation m_wait;
    Animation m_move;
};

int applicationNumber = 0;

}  // namespace

void InstallCursors()
{
    CursorSet& set = cursors();
    if (set.installed)
        return;
    set.installed = true;
    for (const CursorPicture& picture : CursorPictures) {
        QSvgRenderer renderer(QString::fromLatin1(picture.path));
        if (!renderer.isValid())
            continue;  // the toolkit's cursor stands in
        std::vector<QCursor>& frames = set.frames[std::size_t(picture.number)];
        const int count = picture.number == cur3DWait ? CursorWaitFrames
                          : picture.number == cur3DMove ? CursorMoveFrames
                                                        : 1;
        for (int frame = 0; frame < count; ++frame) {
            const double degrees = picture.number == cur3DWait ? 360.0 * frame / CursorWaitFrames : 0.0;
            const double scale = picture.number == cur3DMove ? MoveFrameScale[frame] : 1.0;
            frames.emplace_back(drawFrame(renderer, degrees, scale), picture.hotSpot.x(), picture.hotSpot.y());
        }
    }
}

void RestoreCursors()
{
    CursorSet& set = cursors();
    set.installed = false;
    for (auto& frames : set.frames)
        frames.clear();
    if (QCoreApplication::instance())
        CursorAnimator::instance().stopAll();
}

bool CursorsInstalled() { return cursors().installed; }

bool HasProgramCursor(int number) { return frameCount(number) > 0; }

Qt::CursorShape DefaultCursorShape(int number)
{
    switch (number) {
    case cur3DHand: return Qt::PointingHandCursor;
    case cur3DWait: return Qt::WaitCursor;
    case cur3DMove: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

QCursor ProgramCursorFrame(int number, int frame)
{
    const int count = frameCount(number);
    if (count == 0)
        return QCursor(DefaultCursorShape(number));
    return cursors().frames[std::size_t(number)][std::size_t(qBound(0, frame, count - 1))];
}

QCursor ProgramCursor(int number) { return CursorAnimator::instance().current(number); }

void SetProgramCursor(QWidget* widget, int number)
{
    if (!widget)
        return;
    widget->setProperty(NumberProperty, number);
    widget->setCursor(ProgramCursor(number));
    CursorAnimator::instance().show(widget, number);
}

int ProgramCursorOf(const QWidget* widget)
{
    return widget ? widget->property(NumberProperty).toInt() : 0;
}

void SetApplicationCursor(int number)
{
    const QCursor cursor = ProgramCursor(number);
    if (applicationNumber != 0)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
    applicationNumber = number;
    CursorAnimator::instance().showOnApplication(number);
}

void ApplicationCursorDone()
{
    if (applicationNumber == 0)
        return;
    applicationNumber = 0;
    CursorAnimator::instance().showOnApplication(0);
    QApplication::restoreOverrideCursor();
}

int ApplicationCursorNumber() { return applicationNumber; }
