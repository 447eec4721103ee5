/*
 * Selects which of the three merges RunMatchPass runs.
 */
#pragma once

enum class MatchMode { All, Different, Alike };
