#pragma once

// The four brushes with which a picture is marked.

#include "tools/SelectTool.h"

/// Erase: deletes exactly what the stroke covers.
class DeleteExactTool : public SelectTool {
    Q_OBJECT

public:
    explicit DeleteExactTool(const ToolContext& context);
    QColor strokeColour() const override;
};

/// Blend: leaves it to the engine what to keep of what the stroke covers.
class ComplexExactTool : public SelectTool {
    Q_OBJECT

public:
    explicit ComplexExactTool(const ToolContext& context);
    QColor strokeColour() const override;
};

/// Restore: keeps exactly what the stroke covers.
class EraseExactTool : public SelectTool {
    Q_OBJECT

public:
    explicit EraseExactTool(const ToolContext& context);
    QColor strokeColour() const override;
};

/// Flood Erase: deletes the regions that the stroke touches.
class DeleteLocalTool : public SelectTool {
    Q_OBJECT

public:
    explicit DeleteLocalTool(const ToolContext& context);
    QColor strokeColour() const override;
};
