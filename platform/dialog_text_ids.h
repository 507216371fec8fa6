// The string resources of the data exchange's messages. Plain defines: the resource script
// includes this file too.
#pragma once

#define IDS_FW_PARSE_INT 61712
#define IDS_FW_PARSE_INT_RANGE 61714
