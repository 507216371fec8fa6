// Every random draw of the show goes through here, so tests can script the draws.
#pragma once

// The next draw: the C library's rand() unless a test has set a source.
int SaverRand();
// Sets the source of draws; nullptr goes back to rand().
void SetRandSource(int (*source)());
