// Every random draw of the show goes through here, so tests can script the draws.
#pragma once

// The next draw: the C library's rand() unless a test has set a source.
int SaverRand();
// Sets the source of draws; nullptr goes back to rand().
void SetRandSource(int (*source)());

// Seeds rand() with the clock, so that each start shows other picks.
void SeedSaverRand();
// Sets the clock the seed is read from, in seconds; nullptr goes back to time().
void SetSeedClock(unsigned (*clock)());
