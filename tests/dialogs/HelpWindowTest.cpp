/*
 * Checks the help picture and the help window that shows it. The picture test looks at each
 * language's image: its size, white corners, white margin columns and an amount of strongly blue
 * text. The window tests use a fixture that shows an owner window first. openAndLook registers a
 * callback with whenShown before calling ShowHelpWindow, because that call does not return while
 * the window is open. The callback inspects the window and then presses Esc, which closes the
 * window and lets the call return. Placement is checked against centring over the owner and, for a
 * narrow or missing owner, against centring on the work area.
 */
#include "DialogTestSupport.h"

#include "kit/KitTitleBar.h"
#include "kit/VornPlacement.h"
#include "viewers/uHelp.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the picture's pixels that are clearly blue text.
int bluePixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Only solid text passes: (0,0,255) counts, but an edge pixel blended toward white
            // such as (128,128,255) does not, because its red and green are too high.
            if (c.blue() > 200 && c.red() < 120 && c.green() < 120)
                ++count;
        }
    return count;
}

TEST(HelpPicture, EachLanguageHasItsSizeAndBlueTextOnWhite)
{
    struct Case {
        LanguageIndex language;
        QSize size;
    };
    for (const Case& c : {Case{English, QSize(303, 136)}, Case{Russian, QSize(440, 136)}}) {
        const QImage picture = HelpPicture(c.language);
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(c.size.width() - 1, c.size.height() - 1), QColor(Qt::white));
        // More than 500 strongly blue pixels means real text was drawn, not just a few stray dots.
        EXPECT_GT(bluePixels(picture), 500) << int(c.language);
        // The text keeps clear of the edges: the outer columns are white.
        for (int y = 0; y < picture.height(); ++y) {
            // Columns 2 and width-3 are the third from each side, so the text must stay at least
            // three pixels clear of the left and right edges.
            EXPECT_EQ(picture.pixelColor(2, y), QColor(Qt::white)) << y;
            EXPECT_EQ(picture.pixelColor(picture.width() - 3, y), QColor(Qt::white)) << y;
        }
    }
    // The Russian picture is cropped to the English 303x136 size. This makes the comparison one of
    // content, since comparing different sizes would always be unequal.
    EXPECT_NE(HelpPicture(English), HelpPicture(Russian).copy(0, 0, 303, 136));
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.setGeometry(80, 60, 700, 500);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // Opens the help window, looks at it, then closes it with Esc.
    void openAndLook(QWidget* over, const std::function<void(TfrmHelp*)>& look)
    {
        bool seen = false;
        // The callback must be registered before the call below, because ShowHelpWindow runs the
        // window and does not return until the window is closed.
        whenShown<TfrmHelp>([&](TfrmHelp* help) {
            if (!help) {
                ADD_FAILURE() << "no help window";
                // If no help window appears, closing whatever modal widget is active lets
                // ShowHelpWindow return, so the test can report the failure.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            seen = true;
            look(help);
            QTest::keyClick(help, Qt::Key_Escape);
        });
        ShowHelpWindow(over);
        EXPECT_TRUE(seen);
        // Esc closed it and the call returned; nothing is left on the screen.
        EXPECT_EQ(findTopLevel<TfrmHelp>(), nullptr);
    }

    QWidget owner;
};

TEST_F(HelpWindowTest, PictureAndClientSizeFollowTheLanguage)
{
    struct Case {
        LanguageIndex language;
        QSize client;
        QSize picture;
    };
    for (const Case& c : {Case{English, QSize(317, 150), QSize(303, 136)},
                          Case{Russian, QSize(454, 150), QSize(440, 136)}}) {
        LanguageForTest language(c.language);
        openAndLook(&owner, [&](TfrmHelp* help) {
            // The client is the picture plus 7 pixels on each side, matching the image position
            // checked next: 303 + 14 = 317 and 136 + 14 = 150.
            EXPECT_EQ(help->clientArea()->size(), c.client);
            EXPECT_EQ(help->Image->pos(), QPoint(7, 7));
            EXPECT_EQ(help->Image->size(), c.picture);
            // The pixmap is converted to a fixed format so that the comparison is of pixels, not
            // of the storage format.
            EXPECT_EQ(help->Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                      HelpPicture(c.language));
            EXPECT_EQ(help->windowTitle(), QStringLiteral("Glimmerset"));
            EXPECT_EQ(help->titleBar()->captionColor(), QColor(0, 255, 0));
            EXPECT_TRUE(help->isModal() || help->windowModality() == Qt::ApplicationModal);
        });
    }
}

TEST_F(HelpWindowTest, OpensCentredOverTheOwnerOrOnTheWorkArea)
{
    const QRect area = WorkArea();
    QPoint over;
    QSize size;
    openAndLook(&owner, [&](TfrmHelp* help) {
        over = help->pos();
        size = help->size();
    });
    const QRect outer = owner.frameGeometry();
    // The window is centred on the owner's frame with integer division. For example, a 700-wide
    // frame at x 80 and a 317-wide window give 80 + 383 / 2 = 271.
    EXPECT_EQ(over, QPoint(outer.left() + (outer.width() - size.width()) / 2,
                           outer.top() + (outer.height() - size.height()) / 2));

    // The expected work-area position is computed from the size the help window really had.
    const QPoint centred = PlaceOnWorkArea(area, size.width(), size.height(), PlaceCenter, PlaceCenter);
    // When the owner is narrower than the help window, centring over it is dropped. The window is
    // then centred on the work area, just as it is when there is no owner at all.
    owner.resize(200, 500);  // narrower than the help window
    QApplication::processEvents();
    openAndLook(&owner, [&](TfrmHelp* help) { EXPECT_EQ(help->pos(), centred); });
    openAndLook(nullptr, [&](TfrmHelp* help) { EXPECT_EQ(help->pos(), centred); });
}

}  // namespace
