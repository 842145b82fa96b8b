// SPDX-License-Identifier: MIT
// Writing ADI text: one data specifier, and the header of an export.
#pragma once
#include <string>

constexpr const char* kAdifVersion = "3.1.0";

// "<NAME:length>data", the length the byte count of the data; "" for empty data.
std::string AdifField(const std::string& name, const std::string& data);

// The header: a line of free text, comment lines, ADIF_VER, PROGRAMID, PROGRAMVERSION,
// CREATED_TIMESTAMP ("YYYYMMDD HHMMSS", UTC) and <EOH>. Comment lines never start a tag.
std::string AdifHeader(const std::string& logbookName, const std::string& createdTimestamp,
                       const std::string& comments);
