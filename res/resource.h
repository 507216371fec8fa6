// Resource identifiers, shared by the resource script and the program.
#pragma once

#define IDI_VORLIX 128
#define IDC_TRANSPARENT 129
#define IDS_DESCRIPTION 1
#define IDR_SAMPLE_PICTURE 130
