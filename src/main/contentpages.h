#pragma once

// Fills the content page registry with the pages of every capability folder; later calls do
// nothing.
void registerContentPages();
