// SPDX-License-Identifier: MIT
// The PacketCluster window: the recent spots, announcing a station to the cluster, and
// picking a spot to work (the radio tuned, the station handed to the logging screen).
#pragma once
#include <string>

void PacketClusterWindow();

// A frequency text (14.025.00) in the cluster's kHz form (14025.0; a blank and 7025.0).
std::string ClusterFrequency(const std::string& frequency);
