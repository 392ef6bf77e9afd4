/*
 * Saves small projects as starting inputs. For each of two divisors it writes one project without
 * targets and one for each of four kinds of target, ten in all.
 */
#include "ProjectFuzzing.h"
#include "Seeds.h"
#include "fixtures/ModelBench.h"
#include "fixtures/TargetMaps.h"

namespace {

// Replaces the targets in the saved map and leaves the model alone, so one bench can serve a whole
// row of seeds.
QByteArray projectWith(const ZoModel& model, const QVariantList& targets)
{
    QVariantMap map = model.save();
    map["arrowTargetList"] = targets;
    return bytesOf(map);
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the bench, so that it is destroyed after it.
    const QApplication application(argc, argv);
    ModelBench bench;

    QByteArrayList inputs;
    for (const int divisor : {1, 2}) {
        bench.open(discOnPlainGround({24, 20}), divisor);
        bench.frontEnd.brush = 2;
        bench.stroke({{1, 1}, {4, 1}}, KxStatusDelete, KxFloodConnected);
        inputs.append(projectWith(*bench.model, {}));
        for (const QVariantMap& target :
             {rectPatch({2, 2, 12, 10}, {.findsEdges = true}),
              polygonPatch({{3, 3}, {20, 4}, {12, 18}}, {.isProtected = true}),
              brushPatch({4, 4}, {16, 12}), forcedEdge({{2, 10}, {12, 8}, {22, 12}})})
            inputs.append(projectWith(*bench.model, {target}));
    }
    return writeSeeds(QString(argc > 1 ? argv[1] : "."), inputs);
}
