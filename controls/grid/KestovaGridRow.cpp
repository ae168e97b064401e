/*
 * Gives a row built without data an empty dictionary, so lookups work.
 */
#include "controls/grid/KestovaGridRow.h"

KestovaGridRow::KestovaGridRow(fw::Ref<fw::Dictionary> data, int64_t height)
    : Height(height), data_(data ? std::move(data) : fw::New<fw::Dictionary>()) {}

KestovaGridRow::~KestovaGridRow() = default;
