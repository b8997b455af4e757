/*
 * Checks the About window and its picture-code window: how the title is chosen, where and with
 * which motion About opens and closes, the texts it shows in English and Russian, what the
 * system-info button does when its tool is missing, and that only one About opens at a time. The
 * fixture pins the clock seconds through AboutClockSeconds, puts back both clock sources after
 * each test, and shows an owner window for About to open over. openAndLook arms whenShown before
 * the blocking ShowAboutOver call, so each test's checks run inside that call's modal loop; the
 * window is then closed with Esc and waited out. A separate test checks that the picture-code
 * caption shrinks to fit, but never below a floor size.
 */
#include "DialogTestSupport.h"

#include "kit/ClockSpeed.h"
#include "kit/VornBitBtn.h"
#include "kit/VornLabel.h"
#include "kit/KitTitleBar.h"
#include "kit/MakerDetails.h"
#include "kit/ShadowedLabel.h"
#include "kit/VornAbout.h"
#include "kit/VornAboutQR.h"
#include "kit/VornPlacement.h"
#include "localisation/AboutTexts.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A set program title wins over the path; with no title, the file's base name is used without its
// extension and with its case kept, so a path with no extension gives its last segment unchanged.
TEST(AboutTitle, ProgramTitleOrTheFilesNameWithoutExtension)
{
    EXPECT_EQ(AboutTitleFor(QStringLiteral("Glimmerset"), QStringLiteral("/opt/x/other.exe")), QStringLiteral("Glimmerset"));
    EXPECT_EQ(AboutTitleFor(QString(), QStringLiteral("C:/Programs/Glimmerset.exe")), QStringLiteral("Glimmerset"));
    EXPECT_EQ(AboutTitleFor(QString(), QStringLiteral("/usr/bin/glimmerset")), QStringLiteral("glimmerset"));
}

class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both sources are global function objects; saving them here and restoring them in
        // TearDown keeps one test's pinned seconds or counter from reaching the next test.
        savedSeconds = AboutClockSeconds();
        savedCounter = TimeStampCounterSource();
        // The owner must be exposed before About opens, because placing About over the owner reads
        // the owner's on-screen geometry.
        owner.setGeometry(120, 90, 900, 700);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override
    {
        AboutClockSeconds() = savedSeconds;
        TimeStampCounterSource() = savedCounter;
    }

    void atSeconds(int seconds)
    {
        // The pinned seconds decide the opening motion: the tests expect animation() to equal
        // seconds % 10.
        AboutClockSeconds() = [seconds] { return seconds; };
    }

    // Opens About over the owner, lets `look` act on it, then closes it with
    // Esc unless `look` did; returns the last place the window had.
    QRect openAndLook(const std::function<void(TfrmAbout*)>& look, bool beta = false)
    {
        QRect last;
        bool seen = false;
        // Armed before ShowAboutOver, so the zero-delay timer fires inside the modal loop that
        // call runs and finds the window already shown.
        whenShown<TfrmAbout>([&](TfrmAbout* about) {
            if (!about) {
                ADD_FAILURE() << "no About window";
                return;
            }
            seen = true;
            look(about);
            // Esc is sent only when `look` has neither closed the window nor started it closing,
            // so no second close is requested.
            if (about->isVisible() && !about->closing())
                QTest::keyClick(about, Qt::Key_Escape);
            // The closing motion runs; the last place is where it ended.
            EXPECT_TRUE(QTest::qWaitFor([about] { return !about->isVisible(); }, 10000));
            // Read once the window has hidden, so this is the last frame of the closing motion,
            // not the opened geometry.
            last = about->geometry();
        });
        ShowAboutOver(&owner, QStringLiteral("3.1"), QStringLiteral("2009-2019"), beta);
        EXPECT_TRUE(seen);
        // ShowAboutOver has returned by now, so the guard that allows one About at a time must
        // have been released.
        EXPECT_FALSE(AboutWindowOpen());
        return last;
    }

    static bool waitOpened(TfrmAbout* about)
    {
        QSignalSpy opened(about, &TfrmAbout::openingFinished);
        // Returns false when openingFinished has not come within ten seconds.
        return opened.count() > 0 || opened.wait(10000);
    }

    std::function<int()> savedSeconds;
    std::function<quint64()> savedCounter;
    QWidget owner;
};

TEST_F(AboutWindowTest, SecondsChooseTheMotionAndItsTarget)
{
    const QRect work = WorkArea();
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    const OwnerRect over{120, 90, 700, 900};
    struct Case {
        int seconds;
        bool overOwner;
    };
    // Animation is seconds % 10: 40 gives 0, 29 gives 9, 13 gives 3, 58 gives 8. The first two are
    // expected over the owner and the last two centred on the work area.
    for (const Case& c : {Case{40, true}, Case{29, true}, Case{13, false}, Case{58, false}}) {
        SCOPED_TRACE(c.seconds);
        atSeconds(c.seconds);
        QRect target;
        QRect start;
        const QRect last = openAndLook([&](TfrmAbout* about) {
            // Taken before waiting for the opening, so it is the position the window first
            // appeared at, checked below against the motion's first frame.
            start = about->geometry();
            ASSERT_TRUE(waitOpened(about));
            target = about->targetGeometry();
            // Once the opening motion is finished, the window sits exactly on its target.
            EXPECT_EQ(about->geometry(), target);
            EXPECT_EQ(about->animation(), c.seconds % 10);
        });
        const QSize size = target.size();
        const QPoint expected = c.overOwner ? PlaceOverOwner(work, over, size.width(), size.height())
                                            : PlaceOnWorkArea(work, size.width(), size.height(), PlaceCenter, PlaceCenter);
        EXPECT_EQ(target.topLeft(), expected);
        const int animation = c.seconds % 10;
        // Rebuilding the motion from the same animation, target and work-area size must give the
        // first frame the window was shown at.
        EXPECT_EQ(start, AboutOpeningMotion(animation, target, work.size()).frames.front());
        // With seconds 40 the animation is 0, so the window ends one pixel high at its target's
        // top-left; with 29, 13 or 58 it ends with its top at or below the screen's height.
        if (animation == 0)
            EXPECT_EQ(last, QRect(target.topLeft(), QSize(target.width(), 1)));  // rolled up
        else
            EXPECT_GE(last.top(), screenHeight);  // dropped out of the bottom
    }
}

TEST_F(AboutWindowTest, TextsVersionAndSystemLine)
{
    atSeconds(1);
    // A zero counter makes the measured speed come out as 0.00 MHz, checked once clockMeasured
    // arrives.
    TimeStampCounterSource() = [] { return quint64(0); };  // a processor without the counter
    // The same texts are expected both times; only the beta label's visibility follows the flag.
    for (bool beta : {false, true}) {
        openAndLook(
            [&](TfrmAbout* about) {
                EXPECT_EQ(about->lblVersion->text(), QStringLiteral("3.1"));
                EXPECT_EQ(about->lblVM->text(), QStringLiteral("v.m. "));
                EXPECT_EQ(about->lblBeta->isVisibleTo(about), beta);
                // An empty file path leaves the application name as the only source of the title.
                EXPECT_EQ(about->lblTitle->text(), AboutTitleFor(QApplication::applicationName(), QString()));
                EXPECT_TRUE(about->lblCopyright->text().contains(QStringLiteral("2009-2019")));
                EXPECT_EQ(about->lblCoAutor->text(), maker::CreditLine());
                EXPECT_EQ(about->lblTelephone->text(), QString::fromUtf8(maker::Telephone));
                EXPECT_EQ(about->lblTelephone->toolTip(), QStringLiteral(" click here to send eMail "));
                EXPECT_EQ(about->btnClose->text(), QStringLiteral("Close"));
                EXPECT_EQ(about->btnSysInfo->text(), QStringLiteral("SysInfo..."));
                EXPECT_EQ(about->btnQR->text(), QStringLiteral("QR-cod"));
                EXPECT_EQ(about->lblWindows->text(), QSysInfo::prettyProductName());
                EXPECT_TRUE(about->lblCSDV->text().startsWith(QStringLiteral(",  ")));
                // The bit width and processor type labels are checked only on x86_64, where their
                // texts are known.
                if (QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64")) {
                    EXPECT_EQ(about->lbl64->text(), QStringLiteral("64 bit, "));
                    EXPECT_EQ(about->lblType->text(), QStringLiteral("AMD_X8664, "));
                }
                QSignalSpy measured(about, &TfrmAbout::clockMeasured);
                // The clock is measured after the window is shown, so the speed text is read only
                // once clockMeasured has been emitted.
                ASSERT_TRUE(measured.wait(5000));
                EXPECT_TRUE(about->lblSpeed->text().endsWith(QStringLiteral("0.00 MHz")));
                ASSERT_TRUE(waitOpened(about));
                // Read after opening finishes, so the title already has its final text.
                EXPECT_EQ(about->windowTitle(),
                          QStringLiteral("About for ”%1”...").arg(about->lblTitle->text()));
                // The row of system texts runs left to right without overlap.
                EXPECT_LE(about->lbl64->geometry().right(), about->lblSpeed->geometry().left());
                // The contact labels are centred in their panels.
                const int room = about->pnlCopyright->width() - about->lblCopyright->width();
                // A tolerance of one pixel allows for an odd leftover width divided by two.
                EXPECT_NEAR(about->lblCopyright->x(), room / 2, 1);
                // Move and Close are all its window menu offers.
                QMenu* menu = KitTitleBar::of(about)->windowMenu();
                QStringList items;
                for (QAction* action : menu->actions())
                    items << action->text();
                EXPECT_EQ(items, (QStringList{QStringLiteral("&Move"), QStringLiteral("&Close\tAlt+F4")}));
            },
            beta);
    }
}

TEST_F(AboutWindowTest, RussianTexts)
{
    // Puts English back when the test ends, whether or not its checks pass.
    LanguageForTest russian(Russian);
    atSeconds(5);
    openAndLook([](TfrmAbout* about) {
        ASSERT_TRUE(waitOpened(about));
        EXPECT_TRUE(about->windowTitle().startsWith(QStringLiteral("О ”")));
        EXPECT_EQ(about->btnClose->text(), QStringLiteral("Закрыть"));
        EXPECT_EQ(about->btnQR->text(), QStringLiteral("QR-код"));
        EXPECT_EQ(about->btnClose->toolTip(), QStringLiteral(" нажмите здесь, чтобы закрыть "));
    });
}

TEST_F(AboutWindowTest, MissingSystemToolShowsTheSystemsWordsAndAboutStays)
{
    // With PATH pointing at an empty folder, the system-info tool cannot be found; the old value
    // is kept to put back afterwards.
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    qputenv("PATH", QFile::encodeName(empty.path()));
    atSeconds(2);
    QString shown;
    openAndLook([&](TfrmAbout* about) {
        ASSERT_TRUE(waitOpened(about));
        // Queued before the click because the message box runs its own modal loop; the timer fires
        // inside it, waits for the box, keeps its text and closes it so the click returns.
        QTimer::singleShot(0, [&shown] {
            EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, 5000));
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->close();
            }
        });
        // Returns only after the message box has been closed; About must still be open and not
        // closing.
        QTest::mouseClick(about->btnSysInfo, Qt::LeftButton);
        EXPECT_TRUE(about->isVisible());
        EXPECT_FALSE(about->closing());
    });
    // PATH is restored before the checks, so a failing check cannot leave it empty for later
    // tests.
    qputenv("PATH", savedPath);
    // The expected text is the system's own words for a missing file; the empty check keeps both
    // sides being empty from counting as a pass.
    EXPECT_EQ(shown, qt_error_string(ENOENT));
    EXPECT_FALSE(shown.isEmpty());
}

TEST_F(AboutWindowTest, PictureCodeWindowOverTheAboutWindow)
{
    atSeconds(3);
    openAndLook([](TfrmAbout* about) {
        ASSERT_TRUE(waitOpened(about));
        bool seen = false;
        // The picture-code window is also shown by a blocking call, so it is reached the same way
        // About is.
        whenShown<TfrmAboutQR>([&seen, about](TfrmAboutQR* qr) {
            if (!qr) {
                ADD_FAILURE() << "no picture-code window";
                return;
            }
            seen = true;
            EXPECT_EQ(qr->windowTitle(), QStringLiteral("About author in QR-code"));
            EXPECT_EQ(qr->imgQR->pixmap().size(), QSize(159, 159));
            EXPECT_EQ(qr->clientArea()->size(), QSize(177, 177));
            // Centred over the About window.
            EXPECT_NEAR(qr->geometry().center().x(), about->geometry().center().x(), 1);
            EXPECT_NEAR(qr->geometry().center().y(), about->geometry().center().y(), 1);
            QTest::keyClick(qr, Qt::Key_Escape);
        });
        // Returns only after Esc has closed the picture-code window; About stays open.
        QTest::mouseClick(about->btnQR, Qt::LeftButton);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(about->isVisible());
    });
}

// The picture-code window is only 177 pixels wide; its caption must still be
// read whole in either language, in the design font or a smaller size of it,
// while a caption too long for any readable size is still cut.
TEST(AboutQRCaption, DrawnWholeInBothLanguages)
{
    for (LanguageIndex language : {English, Russian}) {
        LanguageForTest chosen(language);
        // Built with an empty owner rect, since only its caption is under test.
        TfrmAboutQR qr(OwnerRect{});
        qr.setTitleText(lt::AboutQRCaption());
        qr.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&qr));
        KitTitleBar* bar = KitTitleBar::of(&qr);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(qr.clientArea()->size(), QSize(177, 177));
        // The shown caption font may be smaller than the design font, but it keeps the family and
        // stays between the floor and the design size.
        const QFont shown = bar->shownCaptionFont();
        EXPECT_EQ(shown.family(), bar->captionFont().family());
        EXPECT_GE(shown.pixelSize(), KitTitleBar::CaptionFloorPixels);
        EXPECT_LE(shown.pixelSize(), bar->captionFont().pixelSize());
        EXPECT_LE(QFontMetrics(shown).horizontalAdvance(qr.windowTitle()), bar->captionRect().width())
            << qr.windowTitle().toStdString();

        // Four copies of the caption are too long at any readable size, so the font stops at the
        // floor and the caption is cut.
        qr.setWindowTitle(qr.windowTitle().repeated(4));
        EXPECT_EQ(bar->shownCaptionFont().pixelSize(), KitTitleBar::CaptionFloorPixels);
    }
}

TEST_F(AboutWindowTest, OnlyOneAboutAtATime)
{
    atSeconds(4);
    int windows = 0;
    openAndLook([&windows](TfrmAbout* about) {
        ASSERT_TRUE(waitOpened(about));
        // F1 inside About asks for About again: nothing more opens.
        ShowAboutOver(about, QStringLiteral("3.1"), QStringLiteral("2009-2019"), false);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmAbout*>(widget) && widget->isVisible())
                ++windows;
    });
    EXPECT_EQ(windows, 1);
}

}  // namespace
