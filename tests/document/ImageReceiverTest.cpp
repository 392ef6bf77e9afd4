/*
 * Hands pictures, drops, texts and links to the receiver and checks which one picture comes out,
 * or that a warning does. Each call of start() replaces the receiver and records its signals in
 * delivered and finished, and outcome() waits until it has finished. Where no download is
 * involved, the tests read delivered right after start(), since local candidates are settled
 * within that call. Downloads come from a server on this machine, which can hold an answer back
 * until a test serves it.
 */
#include "document/ImageReceiver.h"

#include "document/NetworkImageGetter.h"
#include "fixtures/DialogAnswers.h"
#include "fixtures/Files.h"
#include "fixtures/LoopbackServer.h"
#include "fixtures/WaitUntil.h"
#include "support/LogStream.h"

#include <QBuffer>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QStringList Warning{"Image could not be opened"};

QImage square(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

QByteArray png(int side)
{
    QBuffer buffer;
    square(side).save(&buffer, "png");
    return buffer.data();
}

QUrl fileUrl(const QString& name, int side)
{
    return QUrl::fromLocalFile(writeFile(scratchPath(name), png(side)));
}

QString linkTo(const QString& target)
{
    // Percent-encoding keeps the target in one piece as a parameter, and nesting calls encodes it
    // once more for each level. The .invalid host cannot resolve, so a picture can only come from
    // the target itself.
    return "http://search.invalid/view?size=12&target=" + QUrl::toPercentEncoding(target);
}

class ImageReceiverTest : public testing::Test {
protected:
    template <typename Source>
    void start(const Source& source)
    {
        // Cleared before the receiver exists, because start() may deliver and finish before it
        // returns.
        delivered.clear();
        finished = false;
        receiver = std::make_unique<ImageReceiver>(source);
        QObject::connect(receiver.get(), &ImageReceiver::bestImage, [this](const NamedImage& best) {
            // A picture without a name would leave a trailing space, so "9 " is trimmed to "9".
            delivered.append(QString("%1 %2").arg(best.width()).arg(best.name()).trimmed());
            // Runs inside the signal, as a question opened by a connected slot would, so a test
            // can let things happen while the receiver is still delivering.
            whileDelivering();
        });
        QObject::connect(receiver.get(), &ImageReceiver::finished, [this] { finished = true; });
        receiver->start();
    }

    /// The width and name of each picture delivered, once the receiver has finished.
    QStringList outcome()
    {
        EXPECT_TRUE(waitUntil([this] { return finished; }));
        return delivered;
    }

    [[nodiscard]] bool waitForDownloads() const
    {
        // Running downloads are children of the receiver, so none is left once no such child is
        // found.
        return waitUntil([this] { return !receiver->findChild<NetworkImageGetter*>(); });
    }

    // Declared before the receiver and therefore destroyed after it.
    LoopbackServer server;
    DialogAnswers person;
    QMimeData drop;
    std::unique_ptr<ImageReceiver> receiver;
    std::function<void()> whileDelivering = [] {};
    QStringList delivered;
    bool finished = false;
};

TEST_F(ImageReceiverTest, LocalCandidatesAreSettledDuringTheDropAndTheFirstOfEqualsWins)
{
    // The widths are 4, 9 and 9, so the second file beats the first and its twin does not replace
    // it. The characters in its name have a meaning in addresses and must come through unharmed.
    drop.setUrls({fileUrl("small.png", 4), fileUrl("a #1?.png", 9), fileUrl("twin.png", 9)});
    start(drop);
    EXPECT_EQ(delivered, QStringList{"9 a #1?.png"});

    // The picture held in the drop itself ties with the two files of width 9 and wins, so it is
    // considered before them. It has no name.
    drop.setImageData(square(9));
    start(drop);
    EXPECT_EQ(delivered, QStringList{"9"});
    EXPECT_TRUE(finished);
}

TEST_F(ImageReceiverTest, TextMayBeAPathOrAnAddress)
{
    // The percent sign and the hash would spoil the name if a plain path were decoded like an
    // address, or an address cut at its fragment.
    const QUrl file = fileUrl("100% #1.png", 5);
    for (const QString& text :
         {file.toLocalFile(), file.toLocalFile() + "\r\n", QString(file.toEncoded() + "\r\n")}) {
        drop.setText(text);
        start(drop);
        EXPECT_EQ(delivered, QStringList{"5 100% #1.png"}) << qPrintable(text);
    }
}

TEST_F(ImageReceiverTest, TheLargestDownloadWinsAndEachAddressIsFetchedOnce)
{
    const QUrl large = server.serve("/large.png", "image/png", png(20));
    drop.setImageData(square(8));
    // The large picture is now named twice, as text and as an address. With the small one that
    // makes three mentions but only two requests.
    drop.setText(large.toString());
    drop.setUrls({large, server.serve("/small.png", "image/png", png(10))});
    start(drop);

    EXPECT_EQ(outcome(), QStringList{"20 large.png"});
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ImageReceiverTest, ALinkYieldsThePictureItCarriesButNeverALocalFile)
{
    const QString picture = server.serve("/a.png", "image/png", png(6)).toString();
    start(linkTo(linkTo(picture)));
    EXPECT_EQ(outcome(), QStringList{"6 a.png"});

    // This file exists and could be opened, so an empty outcome means that the link was refused
    // and not that the file was missing.
    const QUrl secret = fileUrl("secret.png", 30);
    // Two links inside each other were followed above; the last entry has four, which is too deep.
    for (const QString& link : {linkTo(secret.toString()), linkTo(secret.toLocalFile()),
                                linkTo(linkTo(linkTo(linkTo(picture))))}) {
        start(link);
        EXPECT_TRUE(outcome().isEmpty()) << qPrintable(link);
        EXPECT_EQ(person.takeMessages(), Warning);
    }
}

TEST_F(ImageReceiverTest, WhatYieldsNoPictureEndsInOneWarning)
{
    const LogStream log;
    QUrl secure = server.serve("/a.png", "image/png", png(6));
    QUrl ftp = secure;
    secure.setScheme("https");
    ftp.setScheme("ftp");
    QUrl damaged = server.serve("/damaged", "image/png", "not a picture");
    // Gives the address a password, so that the log can be searched for it below.
    damaged.setUserInfo("me:hunter2");
    // Several entries carry a proper PNG, so it is their content type or status that must turn
    // them away. The status of the /moved entry contains a line break and thereby adds a Location
    // header that points to a picture the server does have.
    const QUrl addresses[] = {
        secure,
        ftp,
        damaged,
        server.serve("/unknown", "image/x-odd", png(6)),
        server.serve("/page", "text/html", png(6)),
        server.serve("/gone", "image/png", png(6), "404 Not Found"),
        server.serve("/moved", "text/html", "", "302 Found\r\nLocation: /a.png"),
        QUrl::fromLocalFile(scratchPath("missing.png")),
    };
    for (const QUrl& address : addresses) {
        start(address.toString());
        EXPECT_TRUE(outcome().isEmpty()) << qPrintable(address.toString());
        EXPECT_EQ(person.takeMessages(), Warning);
    }

    // Neither the changed schemes nor the redirect may lead to a request for this picture.
    EXPECT_FALSE(server.requests().contains("/a.png"));
    const QByteArray logged = contentOf(log.fileName());
    EXPECT_EQ(logged.count("NetworkImageGetter: Failed to load image"), 2);
    EXPECT_TRUE(logged.contains("/damaged, format: png"));
    EXPECT_TRUE(logged.contains("/unknownUnsupported content type: image/x-odd"));
    EXPECT_FALSE(logged.contains("hunter2"));
}

TEST_F(ImageReceiverTest, APictureThatArrivesAfterAFruitlessCancelIsStillDelivered)
{
    // Nothing is served under this address yet, so the download is still pending when the cancel
    // comes.
    start(server.url("/late.png").toString());
    receiver->cancelSlot();
    // With nothing to deliver, cancelling warns at once but does not finish the receiver, so the
    // download can still succeed.
    EXPECT_EQ(person.takeMessages(), Warning);
    EXPECT_FALSE(finished);

    server.serve("/late.png", "image/png", png(7));
    EXPECT_EQ(outcome(), QStringList{"7 late.png"});
}

TEST_F(ImageReceiverTest, ADownloadThatEndsWhileAQuestionIsOpenDeliversNothingMore)
{
    drop.setImageData(square(3));
    drop.setUrls({server.url("/late.png")});
    // Called when the cancel delivers the picture of width 3. The download ends during that
    // delivery, and its larger picture must neither be delivered nor finish the receiver before
    // the handler returns.
    whileDelivering = [this] {
        server.serve("/late.png", "image/png", png(7));
        ASSERT_TRUE(waitForDownloads());
        EXPECT_FALSE(finished) << "the receiver would be deleted under the question";
    };
    start(drop);
    receiver->cancelSlot();

    EXPECT_EQ(outcome(), QStringList{"3"});
}

TEST_F(ImageReceiverTest, ClosingTheProgressDialogCancelsUnlessTheProgramIsQuitting)
{
    for (const bool quitting : {false, true}) {
        start(server.url("/never").toString());
        // Announces the end of the program first. Closing the same windows must then pass without
        // a warning, as it is no longer the person's way of cancelling.
        if (quitting)
            emit qGuiApp->lastWindowClosed();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->show();
            window->close();
        }
        EXPECT_EQ(person.takeMessages(), quitting ? QStringList() : Warning);
    }
}

TEST(NetworkImageGetter, BreaksOffWhatWouldOnlyFillTheMemory)
{
    LoopbackServer server;
    for (const QUrl& url : {server.serveUnending("/film", "video/mp4", 1'000'000),
                            server.serveUnending("/vast", "image/png", 5'000'000'000)}) {
        // The time limit of an hour rules out a timeout, so the getter must have ended because of
        // what it was being sent.
        NetworkImageGetter getter(url, nullptr, std::chrono::hours(1));
        const QSignalSpy finished(&getter, &NetworkImageGetter::finished);
        EXPECT_TRUE(waitUntil([&] { return finished.size() == 1; })) << qPrintable(url.path());
    }
}

TEST(NetworkImageGetter, GivesUpOnAServerThatNeverAnswers)
{
    const LoopbackServer server;
    // One millisecond is the whole allowance, so only the time limit can end this download.
    NetworkImageGetter getter(server.url("/never"), nullptr, std::chrono::milliseconds(1));
    const QSignalSpy finished(&getter, &NetworkImageGetter::finished);
    EXPECT_TRUE(waitUntil([&] { return finished.size() == 1; }));
}

} // namespace
