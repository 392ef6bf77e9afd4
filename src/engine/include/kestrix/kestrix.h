/// The masking engine: it analyses a picture, keeps track of which pixels to keep, delete or blend,
/// and makes the soft-edged cut-out from those statuses.
///
/// A caller makes a library, begins a session on its picture, creates a status image, analyses,
/// edits the statuses and generates the mask. Pictures are used in place and never copied.
///
/// Calls that touch one library must not overlap; KxScaleImage() may run beside any call. No
/// exception leaves the engine. Coordinates are pixels of the top-level session's picture, x to the
/// right and y down, in sub-sessions too.
#pragma once

#include <cstdint>

enum KxResult : int {
    KxOk = 0,
    KxErrBadArgument = 1,
    KxErrCancelled = 2,       ///< The callback asked for it. The edit has been rolled back.
    KxErrNoMemory = 3,        ///< The edit has been rolled back and the library is still usable.
    KxErrException = 4,       ///< An unexpected failure. The library is now faulted.
    KxErrLibraryFault = 5,    ///< An earlier call faulted the library. Nothing was done.
    KxErrBadSession = 6,      ///< The session is null or has ended.
    KxErrBadLibrary = 7,      ///< The library is null or has been finished.
    KxErrUndoNoMemory = 8,    ///< Out of memory while going back. The library is now faulted.
    KxErrBadImage = 9,        ///< The status image is null or went with its library.
    KxErrNoSegmentation = 10, ///< The call needs an analysed session.
};

/// Colour pixels hold blue, green, red and straight (not premultiplied) alpha, in that order.
enum KxPixelFormat : int {
    KxFormatByte = 0,         ///< One byte: a status or a mask value.
    KxFormatColour8 = 1,      ///< Four bytes, 0 to 255.
    KxFormatColour16 = 2,     ///< Four 16-bit words, 0 to 65535.
    KxFormatColour16Half = 3, ///< Four 16-bit words, 0 to 32768.
};

/// The bits of a status byte: one class, and any of the flags.
enum KxPixelStatus : std::uint8_t {
    KxStatusExcluded = 0, ///< The pixel is not opaque, and no edit gives it a class.
    KxStatusUndecided = 0x01,
    KxStatusKeep = 0x02,
    KxStatusDelete = 0x04,
    KxStatusBlend = 0x08,
    KxStatusClassMask = 0x0F,

    KxStatusForcedEdge = 0x10,
    KxStatusProtected = 0x20,

    /// The output already holds this pixel's result. A caller may set it before KxGenerateMask(),
    /// which clears it.
    KxStatusDone = 0x40,
    /// Used inside KxGenerateMask() only.
    KxStatusPass = 0x80,
};

/// How far a selection spreads from the pixels under its region.
enum KxFlood : int {
    KxFloodNone = 0,
    KxFloodConnected = 1, ///< Through connected pixels of any class that the region touches.
    KxFloodClass = 2,     ///< To every pixel of the colour classes that the region touches.
    KxFloodLabel = 3,     ///< From each pixel of the region through its own connected label.
};

enum KxBlendMode : std::uint8_t {
    KxBlendPlain = 0,
    KxBlendChoices = 1, ///< Matting from palettes of foreground and background colours.
    KxBlendUniformBackground = 2,
    KxBlendMembrane = 3,
};

struct KxRect {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const KxRect&) const = default;
};

/// A caller's picture of one byte a pixel, placed in the top-level picture. As a mask, a byte that
/// is not 0 is inside, and null pixels stand for the whole rectangle.
struct KxImageDescriptor {
    KxRect rect;
    int bytesPerLine;
    int format; ///< Not consulted.
    const std::uint8_t* pixels;
};

/// An outline. It belongs to the session and lasts until that is analysed again or ends.
struct KxPolyline {
    const float* points; ///< Pairs of x and y.
    int numPoints;
    int reserved; ///< Always 0.
};

/// One of a session's tunable values, for display. Read it afresh after every call.
struct KxVariable {
    float normalisedValue; ///< The position in its range, 0 to 1.
    const char* name;
    const char* valueText; ///< Ends in "*" when it changed since the last analysis.
};

/// The settings of an analysis, as KxSetTolerance() describes them.
struct KxAnalysisOptions {
    float tolerance;
    int edgeWidth;
    std::uint8_t edgeContrast;
    std::uint8_t textureFilter;
};

/// A line that the mask must follow, in the status image's pixels.
struct KxForcedEdge {
    const float* points; ///< Pairs of x and y.
    int numPoints;
    float width;
};

/// How one region of the picture is blended.
struct KxBlendRegion {
    KxImageDescriptor region;
    std::uint8_t isCommandRegion; ///< 1 for the region that the mask is being generated for.
    int hasForegroundColour;
    int hasBackgroundColour;
    std::uint8_t foregroundColour[3]; ///< Blue, green, red.
    std::uint8_t backgroundColour[3]; ///< Blue, green, red.
    float blendRatio;
    std::uint8_t blendMode; ///< A KxBlendMode.
    float param1;           ///< For choices and membrane.
    float param2;           ///< For choices and uniform background.
};

struct KxLibrary;

/// What a caller may read of a session, between calls.
struct KxSession {
    int x;
    int y;
    int width;
    int height;
    KxRect changed; ///< The statuses that the latest call changed; all 0 for none.
    float tolerance;
    int edgeWidth;
    std::uint8_t edgeContrast;
    std::uint8_t textureFilter;
    const KxVariable* variables; ///< Null in a sub-session that shares its parent's analysis.
    int numVariables;
    int analysed;                ///< 1 while the session's own analysis is complete.
    const KxPolyline* polylines; ///< The found edges, or until then a sub-session's outline.
    int numPolylines;
};

/// A status image: one KxPixelStatus a pixel, in rows that start on multiples of 4 bytes. The
/// engine edits this memory in place, so a caller touches it only between calls.
struct KxImage {
    int width;
    int height;
    int bytesPerLine;
    int format;
    std::uint8_t* pixels;
};

/// Hears how far a call has come: on the caller's thread, at most every 0.1 s, and always at 100
/// unless it cancels by answering KxProgressCancel. May be null wherever it is taken.
using KxProgressCallback = int (*)(std::uint8_t percent, int user);

inline constexpr int KxProgressContinue = 0;
inline constexpr int KxProgressCancel = 2;

// Libraries

/// Null when out of memory. Libraries are independent of each other.
KxLibrary* KxInit();

/// Ends the library's sessions, then frees its status images and itself. A faulted library frees
/// nothing.
KxResult KxFinish(KxLibrary* library);

// Sessions

/// Begins a session on a KxFormatColour8 picture, which must outlive it. Null options keep the
/// defaults. Null on any failure.
KxSession* KxBeginSession(KxLibrary* library, int width, int height, int bytesPerLine, int format,
                          const std::uint8_t* pixels, const KxAnalysisOptions* options,
                          KxProgressCallback callback, int user);

/// Begins a session on a region inside its parent; the region's mask must outlive it. Without
/// `ownAnalysis` it shares the parent's analysis. Null on any failure.
KxSession* KxBeginSubSession(KxSession* parent, const KxImageDescriptor* region, int ownAnalysis,
                             const KxAnalysisOptions* options, KxProgressCallback callback,
                             int user);

/// Ends a session, and first any of its sub-sessions that are still open. Cannot be cancelled.
KxResult KxEndSession(KxSession* session, KxProgressCallback callback, int user);

// Status images

/// Makes the status image of a picture: undecided where it is opaque, excluded elsewhere. With a
/// format that has no alpha everything is undecided and the pixels are not read. Null on failure.
KxImage* KxNewStatusImage(KxLibrary* library, int width, int height, int bytesPerLine, int format,
                          const std::uint8_t* pixels);

/// Only checks the handle: undo steps may point into the image, so it lives until KxFinish().
KxResult KxDeleteStatusImage(KxImage* image);

// Analysis

/// Sets up the next analysis. A tolerance of 0 merges regions most and 1 finds none. The edge width
/// is 1 to 32 pixels. `options` holds the edge contrast (0 low to 2 high) in its lowest byte and
/// the texture filter (0 fine to 2 coarse) in the next.
KxResult KxSetTolerance(KxSession* session, float tolerance, int edgeWidth, int options);

/// Segments the picture and publishes the found edges. Only what the changed settings touch is
/// computed again; a cancelled analysis goes back to the previous settings.
KxResult KxAnalyseImage(KxSession* session, KxProgressCallback callback, int user);

// Editing. KxClearRedo() starts a command; when one of its calls is cancelled or runs out of
// memory, all of them are rolled back.

/// Writes a picture of statuses, except where it holds 0 or the pixel is excluded.
KxResult KxSetStatus(KxSession* session, KxImage* image, const KxImageDescriptor* statusPicture,
                     KxProgressCallback callback, int user);

/// Gives `toStatus` to the pixels of a region whose class is in `fromMask`.
///
/// A flag as `toStatus` sets that flag; a flag as `fromMask` with KxStatusUndecided clears it. Flag
/// edits cannot be undone. Equal `toStatus` and `fromMask` change nothing and only mark the pixels
/// for KxDespeckleSelection(). `flood` is a KxFlood and needs an analysis; `level` 0 floods through
/// regions, 1 to 7 through ever coarser colour classes.
KxResult KxSelect(KxSession* session, KxImage* image, const KxImageDescriptor* region,
                  std::uint8_t toStatus, std::uint8_t fromMask, int flood, float level,
                  KxProgressCallback callback, int user);

/// Fills the holes, up to `size` pixels thick, in what the previous edit selected.
KxResult KxDespeckleSelection(KxSession* session, KxImage* image, std::uint8_t size,
                              KxProgressCallback callback, int user);

/// Lays a blend band between keep and delete around the previous edit. `bandWidth` is a factor on
/// the local edge width.
KxResult KxAutoComplex(KxSession* session, KxImage* image, float bandWidth,
                       KxProgressCallback callback, int user);

/// Fills the undecided pixels of a rectangle (null for all) with the opposite of the marks of class
/// `mode`: KxStatusKeep, KxStatusDelete, or 0 for whichever comes first in the picture.
KxResult KxAutoFill(KxSession* session, KxImage* image, const KxRect* rect, std::uint8_t mode,
                    float bandWidth, KxProgressCallback callback, int user);

/// Starts a command in a sub-session by bringing its parent's statuses in.
KxResult KxCopyStatusToSubSession(KxSession* subSession, KxImage* image);

/// Takes a sub-session's statuses back to its parent, where the change can be undone.
KxResult KxCopyStatusFromSubSession(KxSession* subSession, KxImage* image);

// History. A session keeps its last 200 commands.

KxResult KxUndo(KxSession* session, KxProgressCallback callback, int user);
KxResult KxRedo(KxSession* session, KxProgressCallback callback, int user);

/// Discards what could be redone and opens the undo group that the following edits join.
KxResult KxClearRedo(KxSession* session);
KxResult KxClearUndoRedo(KxSession* session);
KxResult KxNumAvailableUndo(KxSession* session, int* count);
KxResult KxNumAvailableRedo(KxSession* session, int* count);

// Pictures

/// Writes the cut-out's colour and alpha for a rectangle of the status image (null for all).
///
/// Source and output have the same size, 1, 2, 4 or 8 times the status image's, and both are taken
/// to have the source's format. On any failure the output is untouched. A region of mode
/// KxBlendChoices needs both kept and deleted pixels inside the rectangle, or the answer is
/// KxErrBadArgument.
///
/// Where only one of keep and delete is marked, the undecided pixels count as the other. When the
/// whole session is generated they also become it, as a command that can be undone.
KxResult KxGenerateMask(KxSession* session, const KxRect* rect, int outputWidth, int outputHeight,
                        int outputBytesPerLine, int outputFormat, std::uint8_t* outputPixels,
                        int sourceWidth, int sourceHeight, int sourceBytesPerLine, int sourceFormat,
                        const std::uint8_t* sourcePixels, KxImage* image, const KxForcedEdge* edges,
                        int numEdges, float blendWidth, float blendRatio,
                        const KxBlendRegion* regions, int numRegions, KxProgressCallback callback,
                        int user);

/// Reduces a KxFormatColour8 picture by 1, 2, 4 or 8 (sizes rounded up), taking the median of each
/// block. KxOk means that every destination pixel was written. Cannot be cancelled.
KxResult KxScaleImage(int dstWidth, int dstHeight, int dstBytesPerLine, int dstFormat,
                      std::uint8_t* dstPixels, int srcWidth, int srcHeight, int srcBytesPerLine,
                      int srcFormat, const std::uint8_t* srcPixels, KxProgressCallback callback,
                      int user);
