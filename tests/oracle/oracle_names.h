// Included first in every file of the oracle: today's reader, built beside the program's, keeps
// names of its own.
#pragma once
#define CGifReader COracleGifReader
#define LzwNextIndex OracleLzwNextIndex
#define LzwReadCode OracleLzwReadCode
#define ReadSubBlock OracleReadSubBlock
#define LzwState OracleLzwState
#define LzwBitReader OracleLzwBitReader
#ifndef DecodeRaster
#define DecodeRaster OracleDecodeRaster
#endif
