/*
 * Saves the open cut-out to a file, loads it again and compares the work before and after. work()
 * takes the statuses and the blended picture as the measure of equality, and cutOutAndSave() makes
 * some work, records it and stores it. Other pictures are opened in between, so that a match must
 * come from the file. Some tests overwrite the saved file or fill the disk, and then check that
 * the open work or the earlier save has survived.
 */
#include "document/SavedCutoutState.h"

#include "DocumentBench.h"
#include "document/ProjectFile.h"
#include "fixtures/FullDisk.h"
#include "fixtures/TargetMaps.h"
#include "support/RunMode.h"

#include <QBuffer>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

const QString WrongFormatMessage = "File is not of the correct format \n";

class SavedCutoutStateTest : public DocumentBench {
protected:
    /// The statuses and the cut-out, once the engine has caught up.
    std::pair<QImage, QImage> work()
    {
        // The order matters: the engine has to finish first, and then the cut-out is brought up to
        // date with its result. A picture taken earlier could differ from one run to the next.
        bench.waitUntilIdle();
        EXPECT_TRUE(model.waitUntilCutoutCurrent());
        const QImage* statuses = model.statusImage();
        EXPECT_NE(statuses, nullptr);
        // Copies, so that what the model does later cannot change a result already recorded.
        // Missing statuses give an empty picture, and the test goes on to report its failure.
        return {statuses ? statuses->copy() : QImage(), model.blendImage().copy()};
    }

    std::pair<QImage, QImage> cutOutAndSave()
    {
        bench.waitUntilIdle();
        bench.eraseGround();
        auto done = work();
        EXPECT_TRUE(state.save());
        return done;
    }

    SavedCutoutState state;
};

TEST_F(SavedCutoutStateTest, BringsTheWorkBackAndAClonesWorkIsItsOwn)
{
    handler.loadImage(photo("first.png"));
    const auto first = cutOutAndSave();
    auto clone = state.clone();
    EXPECT_EQ(contentOf(clone->fileName()), contentOf(state.fileName()));

    handler.loadImage(photo("second.png"));
    const auto second = work();
    ASSERT_NE(first, second);
    // Overwrites the file of the state while the clone is still to be loaded, which would show if
    // the two shared one file.
    ASSERT_TRUE(state.save());

    ASSERT_TRUE(clone->load());
    EXPECT_EQ(openName(), photo("first.png"));
    EXPECT_EQ(work(), first);
    ASSERT_TRUE(state.load());
    EXPECT_EQ(work(), second);

    // Destroying the clone has to remove its file too, leaving only that of the state in the
    // temporary directory.
    clone.reset();
    EXPECT_EQ(QDir::temp().entryList({"Snapquilt.*"}),
              QStringList{QFileInfo(state.fileName()).fileName()});
}

TEST_F(SavedCutoutStateTest, EveryKindOfPatchAndAForcedEdgeSurviveTheFile)
{
    bench.open(discOnPlainGround(), 2);
    // One of each kind goes in together, so a kind that the file dropped or altered would change
    // the work compared below.
    ASSERT_TRUE(reloadWith(&model,
                           {rectPatch({100, 10, 40, 30}, {.isProtected = true}),
                            polygonPatch({{10, 80}, {50, 80}, {30, 110}}),
                            brushPatch({110, 100}, {140, 90}),
                            forcedEdge({{60, 10}, {70, 20}, {90, 15}})}));
    const auto before = cutOutAndSave();
    const QByteArray bytes = contentOf(state.fileName());

    bench.open();
    ASSERT_TRUE(state.load());
    EXPECT_EQ(work(), before);
    ASSERT_TRUE(state.save());
    // Saving what was loaded gives the same bytes again, so nothing was lost, added or reordered
    // on the way.
    EXPECT_TRUE(contentOf(state.fileName()) == bytes);
}

TEST_F(SavedCutoutStateTest, APhotosOddCommentDoesNotKeepTheWorkFromBeingStored)
{
    // What a JPEG's comment of "\t: x" becomes. No PNG may hold such a key.
    QImage picture = discOnPlainGround();
    picture.setText("\t", "x");
    bench.open(picture);
    const auto saved = cutOutAndSave();
    ASSERT_TRUE(state.load());
    EXPECT_EQ(work(), saved);
}

TEST_F(SavedCutoutStateTest, AFullDiskWarnsAndKeepsThePreviousSave)
{
    handler.loadImage(photo("first.png"));
    const auto first = cutOutAndSave();
    handler.loadImage(photo("second.png"));
    work();
    {
        // Lasts only to the end of this block, so the load below runs with space on the disk
        // again.
        const FullDisk disk;
        EXPECT_FALSE(state.save());
        EXPECT_FALSE(state.clone());
    }
    EXPECT_EQ(person.takeMessages().size(), 2);
    EXPECT_EQ(openName(), photo("second.png"));

    // The first picture comes back, so the failed save has not touched the file that was there
    // before it.
    ASSERT_TRUE(state.load());
    EXPECT_EQ(work(), first);
}

TEST_F(SavedCutoutStateTest, ADamagedProjectIsRefusedWithTheOpenWorkUntouched)
{
    handler.loadImage(photo("photo.png"));
    const auto before = cutOutAndSave();
    const QByteArray whole = contentOf(state.fileName());
    QBuffer unusable;
    unusable.open(QIODevice::WriteOnly);
    QVariantMap map = model.save();
    // The file stays well formed and only this value is unusable. It must be refused before
    // anything of the open work is replaced.
    map["resolution_"] = 0;
    ASSERT_TRUE(writeProject(unusable, {0, map}));

    // The last case changes byte 7, the lowest byte of the version, from 11 to 12. It gets a
    // message of its own, unlike the damaged files.
    const std::pair<QByteArray, QString> cases[] = {
        {"abc", WrongFormatMessage},
        {whole.left(whole.size() / 2), WrongFormatMessage},
        {unusable.data(), WrongFormatMessage},
        {QByteArray(whole).replace(7, 1, "\x0c"), "Cannot load unsupported version 12 of  file \n"},
    };
    // Kept as a pointer, because an equal picture loaded anew would not do: the model must still
    // hold the very same one.
    const auto* picture = model.segSourceImage().get();
    for (const auto& [bytes, message] : cases) {
        writeFile(state.fileName(), bytes);
        EXPECT_FALSE(state.load());
        EXPECT_THAT(person.takeMessages(), ElementsAre(message));
    }
    // Nothing was ever saved here. The clone can be made all the same, and it is the loading that
    // fails.
    EXPECT_FALSE(SavedCutoutState().clone()->load());
    EXPECT_THAT(person.takeMessages(), ElementsAre(WrongFormatMessage));
    EXPECT_EQ(model.segSourceImage().get(), picture);
    EXPECT_EQ(work(), before);
}

TEST_F(SavedCutoutStateTest, AHostTakesBackOnlyProjectsOfItsOwnPicture)
{
    SavedCutoutState foreign;
    handler.loadImage(NamedImage(discOnPlainGround().copy(0, 0, 30, 20)));
    work();
    ASSERT_TRUE(foreign.save());
    // The foreign project is made and closed before the mode changes, because a hosted session
    // refuses to load pictures this way.
    model.closeImage();

    setRunMode(RunMode::SharedMemoryHost);
    handler.openImages(std::make_shared<VdSourceImage>(photo("host")), nullptr);
    const auto own = cutOutAndSave();

    EXPECT_FALSE(foreign.load());
    EXPECT_TRUE(person.takeMessages().value(0).endsWith("not created from the current image"));
    // The refused project must not spoil anything for the session's own, which still loads.
    EXPECT_TRUE(state.load());
    EXPECT_EQ(work(), own);
}

} // namespace
