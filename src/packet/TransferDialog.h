// SPDX-License-Identifier: MIT
// The file name question of a TNC file transfer on row 25.
#pragma once

constexpr int kTransferChannel = 3;

// Asks for the file to send or to capture into and opens it on the transfer channel. Sets
// the program's abort flag when the operator gives up.
void TransferDialog(bool sending);
