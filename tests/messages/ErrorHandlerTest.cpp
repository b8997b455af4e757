// The application-wide handler: an error that escapes an event handler or a
// slot is logged (one record), reported in an error box, and the program goes
// on with the next event.

#include "support/MessageBoxDriver.h"

#include "app/ErrorLog.h"
#include "app/GlimmersetApplication.h"
#include "app/GlimmersetError.h"
#include "localisation/LanguageState.h"
#include "localisation/PictureWriteTexts.h"
#include "picture/encoders/EncodeError.h"
#include "kit/VornMessageText.h"
#include "kit/VornMessages.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QEvent::Type FailEvent = QEvent::Type(QEvent::registerEventType());
const QEvent::Type PlainEvent = QEvent::Type(QEvent::registerEventType());

// Raises an error for every FailEvent (a std::exception unless told to raise
// something else) and counts the plain events it handled.
class FailingReceiver : public QObject {
public:
    bool raiseUnknown = false;
    int plainEvents = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == FailEvent) {
            if (raiseUnknown)
                throw 42;
            throw GlimmersetError(QStringLiteral("Не удалось записать файл"));
        }
        if (event->type() == PlainEvent) {
            ++plainEvents;
            return true;
        }
        return QObject::event(event);
    }
};

// What the report box showed, and what the log held while it was open.
struct SeenBox {
    bool shown = false;
    QString text;
    int kind = -1;
    QByteArray logWhileOpen;
};

class ErrorHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = ErrorLogSetup();
        ASSERT_TRUE(folder.isValid());
        ErrorLogSetup().programPath = folder.filePath(QStringLiteral("glimmerset"));
        ErrorLogSetup().fallbackFolder = folder.filePath(QStringLiteral("appdata"));
        ErrorLogSetup().now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); };
        ErrorLogSetup().locale = QLocale(QLocale::Russian, QLocale::Russia);
        savedSound = MessageSoundSlot();
        MessageSoundSlot() = nullptr;
        ASSERT_NE(qobject_cast<GlimmersetApplication*>(QCoreApplication::instance()), nullptr);
    }
    void TearDown() override
    {
        ErrorLogSetup() = saved;
        MessageSoundSlot() = savedSound;
    }

    QString logPath() const { return folder.filePath(QStringLiteral("glimmerset.log")); }
    QByteArray log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The next report box: remembered, then closed with its Close button.
    void expectBox(SeenBox& seen)
    {
        onNextMessageBox([this, &seen](TfrmVornMsg& box) {
            seen.shown = true;
            seen.text = box.lblTitle->text();
            seen.kind = box.kind();
            seen.logWhileOpen = log();
            clickBoxButton(box, "btnClose");
        });
    }

    QTemporaryDir folder;
    ErrorLogEnvironment saved;
    std::function<void(MessageSound)> savedSound;
};

const QString callMe = QStringLiteral("\r\n\r\nPlease call me up: ") + QString::fromLatin1(MakerContactNumber).replace(
                                                                           QLatin1Char(' '), QLatin1Char('-'));

TEST_F(ErrorHandlerTest, ErrorFromAnEventHandlerIsLoggedReportedAndTheProgramGoesOn)
{
    FailingReceiver receiver;
    SeenBox seen;
    expectBox(seen);
    QEvent failing(FailEvent);
    // The failed event counts as handled.
    EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &failing));

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.kind, int(MessageError));
    EXPECT_EQ(seen.text, QStringLiteral("Exception condition: GlimmersetError\r\n\r\nНе удалось записать файл") + callMe);
    // One record, written before the box appeared; the Cyrillic message in Windows-1251.
    const QByteArray record = log();
    EXPECT_EQ(seen.logWhileOpen, record);
    ASSERT_EQ(record.count('\r'), 1);
    EXPECT_TRUE(record.startsWith("glimmerset\t05.03.2024 14:07:09\t"));
    EXPECT_TRUE(record.endsWith("\t\xCD\xE5 \xF3\xE4\xE0\xEB\xEE\xF1\xFC \xE7\xE0\xEF\xE8\xF1\xE0\xF2\xFC "
                                "\xF4\xE0\xE9\xEB.\r"));
    EXPECT_NE(record.mid(record.indexOf("\t", 11) + 1, 8), QByteArray("00000000"));

    // The next events are handled as usual.
    QEvent plain(PlainEvent);
    QCoreApplication::sendEvent(&receiver, &plain);
    EXPECT_EQ(receiver.plainEvents, 1);
    EXPECT_EQ(shownMessageBox(), nullptr);
}

TEST_F(ErrorHandlerTest, ErrorFromAClickedSlotLeavesTheButtonUsable)
{
    QPushButton button(QStringLiteral("Save"));
    button.resize(100, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    // As the program's handlers do: the error is reported at the slot's own
    // boundary and never passes back through the button's code.
    QObject::connect(&button, &QPushButton::clicked, [&] {
        runReportingErrors(&button, [&] {
            if (++clicks == 1)
                throw std::runtime_error("picture too large");
        });
    });

    SeenBox seen;
    expectBox(seen);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("Exception condition: std::runtime_error\r\n\r\npicture too large") + callMe);
    EXPECT_EQ(log(), QByteArray("glimmerset\t05.03.2024 14:07:09\t00000000\tpicture too large.\r"));

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(log().count('\r'), 1);
}

TEST_F(ErrorHandlerTest, UnknownErrorFromAQueuedEventIsLoggedWithoutMessage)
{
    FailingReceiver receiver;
    receiver.raiseUnknown = true;
    SeenBox seen;
    expectBox(seen);
    QCoreApplication::postEvent(&receiver, new QEvent(FailEvent));
    QCoreApplication::postEvent(&receiver, new QEvent(PlainEvent));
    QCoreApplication::sendPostedEvents(&receiver);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("Exception condition: int") + callMe);
    EXPECT_EQ(log(), QByteArray("glimmerset\t05.03.2024 14:07:09\t00000000\t\r"));
    // The event queued behind the failed one still arrives.
    EXPECT_EQ(receiver.plainEvents, 1);
}

TEST_F(ErrorHandlerTest, TheHandlersBoundaryReportsAnyErrorOnceAndSaysItFailed)
{
    SeenBox seen;
    expectBox(seen);
    EXPECT_FALSE(runReportingErrors(nullptr, [] { throw 7; }));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("Exception condition: int") + callMe);

    SeenBox second;
    expectBox(second);
    EXPECT_FALSE(runReportingErrors(nullptr, [] { throw GlimmersetError(QStringLiteral("disk full")); }));
    EXPECT_TRUE(second.shown);
    EXPECT_EQ(log().count('\r'), 2);

    bool ran = false;
    EXPECT_TRUE(runReportingErrors(nullptr, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(log().count('\r'), 2);
    EXPECT_EQ(shownMessageBox(), nullptr);
}

TEST_F(ErrorHandlerTest, CaughtErrorsCanBeReportedTheSameWay)
{
    // Two errors in a row: two records, the second after the first's CR, and two boxes.
    for (int i = 0; i < 2; ++i) {
        SeenBox seen;
        expectBox(seen);
        reportUnhandledError(std::runtime_error("export stopped"), nullptr);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, QStringLiteral("Exception condition: std::runtime_error\r\n\r\nexport stopped") + callMe);
    }
    const QByteArray record("glimmerset\t05.03.2024 14:07:09\t00000000\texport stopped.\r");
    EXPECT_EQ(log(), record + record);
}

// A picture writer's error is shown in the interface language; the system's
// own reason inside it stays as the system gave it.
TEST_F(ErrorHandlerTest, AWritersErrorIsReportedInTheInterfaceLanguage)
{
    const EncodeError error(BothLanguages::of(lt::CannotWriteFile).arg(QStringLiteral("/x/a.png"), QStringLiteral("Disk full")));
    for (const auto& [language, message] :
         {std::pair{English, QStringLiteral("Cannot write the file /x/a.png: Disk full")},
          std::pair{Russian, QStringLiteral("Не удаётся записать файл /x/a.png: Disk full")}}) {
        setCurrentLanguage(language);
        SeenBox seen;
        expectBox(seen);
        reportUnhandledError(error, nullptr);
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, QStringLiteral("Exception condition: EncodeError\r\n\r\n") + message + callMe);
    }
    setCurrentLanguage(English);
}

}  // namespace
