// Reads its input as a small picture and a sequence of engine calls with arbitrary arguments. None
// may fault the library, and a mask generation that fails may not touch its output.

#include "engine/base/WorkerPool.h"
#include "fixtures/EngineSession.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <span>

namespace {

// Small pictures keep a call fast, so that many inputs can be tried. The limit also scales the
// coordinates and the mask sizes below.
constexpr int MaxSide = 24;
constexpr int MaxCalls = 24;

// Aborts so that the fuzzer records the input as a crash. Unlike assert, it also works in builds
// with NDEBUG.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Turns the input into calls. Whatever varies, from the picture's size to the choice of function,
// is taken from the front of m_input as it is needed, so equal input gives equal calls. The
// picture is read first, while the members are being built; run() spends the rest.
class Caller {
public:
    Caller(const std::uint8_t* data, std::size_t size)
        : m_input(data, size)
        , m_engine(picture())
        , m_sessions{m_engine.session}
    {}

    void run()
    {
        // Stops once the input is used up, since further calls would all be made from zeros. A
        // call already begun is completed with zeros.
        for (int count = 0; count < MaxCalls && !m_input.empty(); ++count) {
            const KxResult result =
                call(m_sessions[between(0, static_cast<int>(m_sessions.size()) - 1)]);
            // Other errors are fair answers to arbitrary arguments; these two mean that something
            // went wrong inside the library.
            require(result != KxErrException && result != KxErrLibraryFault);
        }
    }

private:
    KxResult call(KxSession* session)
    {
        KxImage* image = m_engine.image;
        // True for one byte value in eight. It travels through the call as the callback's second
        // argument, and makes it cancel at the first report.
        const int cancels = between(0, 7) == 7;
        const auto progress = [](std::uint8_t, int cancel) {
            return cancel ? KxProgressCancel : KxProgressContinue;
        };

        // 13 and 14 have no case of their own and reach the default, so mask generation gets about
        // two calls in fifteen.
        switch (between(0, 14)) {
        case 0:
            return KxAnalyseImage(session, progress, cancels);
        case 1:
            // The last argument packs two settings into separate bytes, edge contrast below
            // texture filter: 2 and 1 give 258.
            return KxSetTolerance(session, number(), between(0, 6),
                                  between(0, 3) | between(0, 3) << 8);
        case 2:
            return KxSetStatus(session, image, &region(), progress, cancels);
        case 3:
            // The shift gives a status with a single bit set, from 1 to 64.
            return KxSelect(session, image, &region(),
                            static_cast<std::uint8_t>(1 << between(0, 6)), byte(), between(0, 4),
                            number() * 4, progress, cancels);
        case 4:
            return KxAutoComplex(session, image, number(), progress, cancels);
        case 5:
            return KxDespeckleSelection(session, image, byte(), progress, cancels);
        case 6:
            return KxAutoFill(session, image, optionalRect(), between(0, 4), number(), progress,
                              cancels);
        case 7:
            return chance() ? KxUndo(session, progress, cancels)
                            : KxRedo(session, progress, cancels);
        case 8:
            return KxClearRedo(session);
        case 9:
            return KxCopyStatusToSubSession(session, image);
        case 10:
            return KxCopyStatusFromSubSession(session, image);
        case 11:
            // The result is kept unchecked, so if a sub-session does not begin, later calls get
            // whatever pointer came back.
            m_sessions.push_back(
                KxBeginSubSession(session, &region(), between(0, 1), nullptr, progress, cancels));
            return KxOk;
        case 12:
            // The main session belongs to m_engine, so only sub-sessions are ended here; the main
            // one has its history cleared instead.
            return session == m_engine.session ? KxClearUndoRedo(session)
                                               : KxEndSession(session, progress, cancels);
        default:
            return generateMask(session, progress, cancels);
        }
    }

    KxResult generateMask(KxSession* session, KxProgressCallback progress, int cancels)
    {
        const int scale = 1 << between(0, 3);
        // Falls short of the exact multiple by up to one scale step, so sizes that do not divide
        // evenly are tried too. A picture 10 wide at scale 4 gives 36 to 40; one pixel at scale 1
        // can give 0.
        const int width = m_engine.picture.width * scale - between(0, scale);
        const int height = m_engine.picture.height * scale - between(0, scale);
        const int format = between(KxFormatColour8, KxFormatColour16Half);
        const auto source = enlarged(width, height, scale, format);
        // A recognisable fill, kept as a second copy, so that a stray write by a failed call shows
        // up in the comparison below.
        const ByteRaster untouched(source.width, source.height, 0x55);
        ByteRaster output = untouched;

        // Two numbers to a point, hence the doubling here and the halving for the count. The edge
        // only points into this vector, which must therefore outlive the call.
        std::vector<float> points(2 * static_cast<std::size_t>(between(0, 5)));
        std::ranges::generate(points, [this] { return number() * MaxSide; });
        const KxForcedEdge edge{points.data(), static_cast<int>(points.size() / 2), number() * 3};
        std::vector<KxBlendRegion> regions(between(0, 2));
        std::ranges::generate(regions, [this] { return blendRegion(); });

        const KxResult result = KxGenerateMask(
            session, optionalRect(), width, height, output.width, format, output.bytes(), width,
            height, source.width, format, source.bytes(), m_engine.image, &edge, 1, number(),
            number(), regions.data(), static_cast<int>(regions.size()), progress, cancels);
        require(result == KxOk || output == untouched);
        // Holds after success and failure alike: these two flags may not remain in the picture's
        // statuses once the call returns.
        require(std::ranges::none_of(m_engine.statuses().pixels, [](int status) {
            return status & (KxStatusDone | KxStatusPass);
        }));
        return result;
    }

    /// The bytes of the session's picture at another size and depth.
    ByteRaster enlarged(int width, int height, int scale, int format) const
    {
        const int channelSize = format == KxFormatColour8 ? 1 : 2;
        // The value that stands for full intensity; the half format ends at 32768, not 65535.
        const unsigned full = format == KxFormatColour8 ? 255
            : format == KxFormatColour16                ? 65535
                                                        : 32768;
        return ByteRaster::drawn(width * 4 * channelSize, height, [&](int index, int y) {
            const int channel = index / channelSize;
            // Dividing by the scale repeats each picture pixel scale times in both directions, and
            // the shift takes out one of its four channels, lowest byte first.
            const unsigned value =
                m_engine.picture.at(channel / 4 / scale, y / scale) >> channel % 4 * 8 & 0xFF;
            // Stretches the channel to the format's range, then picks its low or high byte. At 16
            // bits, 128 becomes 32896, or 0x8080; in the half format 16448, or 0x4040.
            return value * full / 255 >> index % channelSize * 8;
        });
    }

    /// Runs of a few colours, some of them transparent, with grain.
    ArgbRaster picture()
    {
        // Runs while m_engine is still being built, so it may use only the input. With no input
        // left, the size is 1 by 1.
        const int width = between(1, MaxSide);
        const int height = between(1, MaxSide);
        const int blockSide = between(1, 9);
        const auto grain = word() & 0xFFFFFF;
        std::uint32_t colours[4];
        // The remainder stays below 0x1400000, so its top byte is 0 or 1 and the complement's
        // alpha is 255 or, for about one in five, 254.
        std::ranges::generate(colours, [this] { return ~(word() % 0x1400000); });
        return ArgbRaster::drawn(width, height, [&](unsigned x, unsigned y) {
            // The grain was cut to 24 bits, so the exclusive-or changes colour but never alpha.
            return colours[(x / blockSide + y / blockSide * 3) % 4]
                ^ ((x * 2654435761U + y * 40503U * x) & grain);
        });
    }

    KxBlendRegion blendRegion()
    {
        KxBlendRegion settings{};
        settings.region = region();
        settings.isCommandRegion = between(0, 1);
        settings.blendRatio = number();
        settings.blendMode = between(0, 4);
        settings.param1 = number();
        settings.param2 = number();
        return settings;
    }

    /// Lasts as long as the caller, as a sub-session's must.
    const KxImageDescriptor& region()
    {
        const KxRect area = rect();
        // Coordinates can be any integer, so a mask is drawn only for sides of 0 to 48; otherwise
        // its memory could be enormous. Other areas, and about half of these, go without one.
        if (area.width < 0 || area.width > 2 * MaxSide || area.height < 0
            || area.height > 2 * MaxSide || chance())
            return m_regions.emplace_back(wholeOf(area));

        const int period = between(1, 7);
        // The third value is fixed at 0, so the stripes include gaps. With a period of 3, the
        // first row has three pixels of each value in turn.
        const std::uint8_t values[] = {byte(), byte(), 0};
        m_masks.push_back(ByteRaster::drawn(area.width, area.height, [&](int x, int y) {
            return values[(x + y / 2) / period % 3];
        }));
        return m_regions.emplace_back(m_masks.back().placedAt(area.x, area.y));
    }

    const KxRect* optionalRect()
    {
        return chance() ? &m_regions.emplace_back(wholeOf(rect())).rect : nullptr;
    }
    // Braces evaluate from left to right, so the four values come from the input in a fixed order.
    KxRect rect() { return {coordinate(), coordinate(), coordinate(), coordinate()}; }

    // These two are mostly plausible, and now and then anything at all.

    int coordinate() { return byte() == 255 ? static_cast<int>(word()) : between(-2, MaxSide); }

    float number()
    {
        // Mostly 0 to 1.27 in steps of 0.005, so 100 gives 0.5. The value 255 takes four more
        // bytes as a raw bit pattern, which may be an infinity or not a number.
        const std::uint8_t steps = byte();
        return steps == 255 ? std::bit_cast<float>(word()) : static_cast<float>(steps) / 200;
    }

    // Both ends are included, and high may not be below low. One byte is used, so at most 256
    // different values can come out. For -2 to 24, byte 30 gives 30 % 27 - 2 = 1.
    int between(int low, int high) { return low + byte() % (high - low + 1); }
    bool chance() { return between(0, 1) == 1; }

    std::uint32_t word()
    {
        std::uint32_t bits = 0;
        for (int count = 0; count < 4; ++count)
            bits = bits << 8 | byte();
        return bits;
    }

    /// 0 once the input is used up.
    std::uint8_t byte()
    {
        if (m_input.empty())
            return 0;
        const std::uint8_t first = m_input.front();
        m_input = m_input.subspan(1);
        return first;
    }

    // Has to be declared before m_engine: members are built in this order, and picture() reads
    // from it.
    std::span<const std::uint8_t> m_input;
    // A deque, like the one below, because adding at its end leaves earlier elements where they
    // are. Descriptors point at mask pixels, and callers hold references to descriptors.
    std::deque<ByteRaster> m_masks;
    std::deque<KxImageDescriptor> m_regions;
    EngineSession m_engine;
    // Starts with the main session and is never shortened, so there is always one to choose.
    std::vector<KxSession*> m_sessions;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Starting threads would take most of the time on pictures this small.
    WorkerPool::setWorkerCount(1);
    // A new caller for each input, so no session or picture carries over to the next.
    Caller(data, size).run();
    return 0;
}
