#pragma once
// The About window: the program's icon, name and version, the maker's notice
// and contacts, and a line about this system with a measured clock speed. It
// arrives with one of ten motions chosen by the clock's seconds and leaves
// with the matching one; every motion runs on a timer, so the program keeps
// handling its events meanwhile.

#include "kit/AboutMotion.h"
#include "kit/KitWindow.h"
#include "kit/VornPlacement.h"

#include <functional>

class ClockSpeedMeasure;
class TVornBitBtn;
class TVornLabel;
class QFrame;
class QLabel;
class QToolButton;
class ShadowedLabel;
class WindowMotion;

inline constexpr int AboutClientWidth = 476;
inline constexpr int AboutClientHeight = 207;

struct AboutRequest {
    OwnerRect owner;  // height 0: no owner
    QString version;
    QString years;
    bool beta = false;
};

// The title the window shows: the program's title, or without one the
// program file's name without its extension.
QString AboutTitleFor(const QString& programTitle, const QString& programFile);

// Where the seconds that choose the animation come from: the local time's,
// unless a test puts its own clock in.
std::function<int()>& AboutClockSeconds();

class TfrmAbout : public KitWindow {
    Q_OBJECT
public:
    explicit TfrmAbout(const AboutRequest& request);
    ~TfrmAbout() override;

    int animation() const { return m_animation; }
    // Where the window ends its opening.
    QRect targetGeometry() const { return m_target; }
    bool opening() const;
    bool closing() const { return m_closing; }

    QFrame* pnlGeneralPanel = nullptr;
    QFrame* pnlGeneralWork = nullptr;
    QWidget* pnlIconTitle = nullptr;
    QLabel* imgIcon = nullptr;
    ShadowedLabel* lblTitle = nullptr;
    QWidget* pnlVersion = nullptr;
    QLabel* lblBeta = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblVM = nullptr;
    QWidget* pnlCopyright = nullptr;
    TVornLabel* lblCopyright = nullptr;
    QWidget* pnlCoAutor = nullptr;
    TVornLabel* lblTelephone = nullptr;
    QWidget* pnlTelephone = nullptr;
    QLabel* lblCoAutor = nullptr;
    QFrame* pnlQR = nullptr;
    QToolButton* btnQR = nullptr;
    QFrame* BevelForm = nullptr;
    QWidget* pnlWindows = nullptr;
    QLabel* lblWindows = nullptr;
    QLabel* lblCSDV = nullptr;
    QWidget* pnlInformation = nullptr;
    QWidget* pnlInfo = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lbl64 = nullptr;
    QLabel* lblCpu = nullptr;
    QLabel* lblSpeed = nullptr;
    QLabel* lblFreeware = nullptr;
    QWidget* pnlButtons = nullptr;
    TVornBitBtn* btnSysInfo = nullptr;
    TVornBitBtn* btnClose = nullptr;

signals:
    void openingFinished();
    void clockMeasured();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void FormCreate();
    void fillTexts();
    void fillSystemLine();
    void layInfoRow();
    void layVersionRow();
    void centreContactLabels();
    void FormActivate();
    void CloseClick();
    void lblCopyrightClick();
    void lblTelephoneClick();
    void btnQRClick();
    void btnSysInfoClick();
    void showClockSpeed(double mhz);

    AboutRequest m_request;
    int m_animation = 0;
    QRect m_target;
    WindowMotionPlan m_opening;
    WindowMotion* m_motion = nullptr;
    ClockSpeedMeasure* m_clock = nullptr;
    bool m_activated = false;
    bool m_closing = false;
    bool m_closed = false;
};

// Opens the About window modally over `window` (or on the work area without
// one) and returns when it has closed. While one is open a further call does
// nothing.
void ShowAboutOver(QWidget* window, const QString& version, const QString& years, bool beta);
// Whether an About window is open now.
bool AboutWindowOpen();
