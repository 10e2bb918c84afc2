#pragma once

#include <Qt>

// Sets an override cursor for the life of a scope and restores it on every way out.
class OverrideCursorGuard
{
public:
    explicit OverrideCursorGuard(Qt::CursorShape shape);
    ~OverrideCursorGuard();
    OverrideCursorGuard(const OverrideCursorGuard &) = delete;
    OverrideCursorGuard &operator=(const OverrideCursorGuard &) = delete;
};
