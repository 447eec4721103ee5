/*
 * Defaults these members where SearchHandle is complete, as deleting it through unique_ptr
 * requires.
 */
#include "listing/SearchRecord.h"

#include "listing/SearchHandle.h"

SearchRecord::SearchRecord() = default;
SearchRecord::~SearchRecord() = default;
SearchRecord::SearchRecord(SearchRecord&&) noexcept = default;
SearchRecord& SearchRecord::operator=(SearchRecord&&) noexcept = default;
