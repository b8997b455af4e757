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
#include <memory>
#include <optional>
#include <vector>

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

int framesOf(int number)
{
    return number == cur3DWait ? CursorWaitFrames : number == cur3DMove ? CursorMoveFrames : 1;
}

// A number's picture and the frames drawn from it so far. Drawing all frames
// of the animated cursors takes longer than anything else before the first
// window shows, and most of them are never seen before the user needs them
// (the move arrows only while the progress window is dragged), so each frame
// is drawn the first time it is shown.
struct NumberCursor {
    bool lookedUp = false;
    std::unique_ptr<QSvgRenderer> picture;
    QPoint hotSpot;
    int number = 0;
    std::vector<std::optional<QCursor>> frames;

    void lookUp(const CursorPicture& source)
    {
        lookedUp = true;
        number = source.number;
        hotSpot = source.hotSpot;
        picture = std::make_unique<QSvgRenderer>(QString::fromLatin1(source.path));
        if (picture->isValid())
            frames.resize(std::size_t(framesOf(number)));
        else
            picture.reset();  // the toolkit's cursor stands in
    }

    const QCursor& frame(std::size_t index)
    {
        std::optional<QCursor>& cursor = frames[index];
        if (!cursor) {
            const double degrees = number == cur3DWait ? 360.0 * double(index) / CursorWaitFrames : 0.0;
            const double scale = number == cur3DMove ? MoveFrameScale[index] : 1.0;
            cursor.emplace(drawFrame(*picture, degrees, scale), hotSpot.x(), hotSpot.y());
        }
        return *cursor;
    }
};

struct CursorSet {
    bool installed = false;
    // Per number; a number without a picture has no frames.
    std::array<NumberCursor, 7> numbers;
};

CursorSet& cursors()
{
    static CursorSet set;
    return set;
}

// The number's cursor, its picture looked up at the first need; null for a
// number without a picture or before installation.
NumberCursor* numberCursor(int number)
{
    CursorSet& set = cursors();
    if (!set.installed || number < 0 || number >= int(set.numbers.size()))
        return nullptr;
    NumberCursor& cursor = set.numbers[std::size_t(number)];
    if (!cursor.lookedUp) {
        for (const CursorPicture& picture : CursorPictures)
            if (picture.number == number)
                cursor.lookUp(picture);
        cursor.lookedUp = true;
    }
    return cursor.frames.empty() ? nullptr : &cursor;
}

int frameCount(int number)
{
    const NumberCursor* cursor = numberCursor(number);
    return cursor ? int(cursor->frames.size()) : 0;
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
    // The pictures are read and the frames drawn as they are first needed.
    cursors().installed = true;
}

void RestoreCursors()
{
    CursorSet& set = cursors();
    set.installed = false;
    set.numbers = {};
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
    NumberCursor* cursor = numberCursor(number);
    if (!cursor)
        return QCursor(DefaultCursorShape(number));
    return cursor->frame(std::size_t(qBound(0, frame, int(cursor->frames.size()) - 1)));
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
