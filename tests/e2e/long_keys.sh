#!/usr/bin/env bash
# 10 000 scripted scroll keys over a large list in one display call: every
# snapshot written, memory flat, no leak.
source "$(dirname "$0")/lib/soak.bash"
# One snapshot per key, and one for the Esc that ends the call.
soak_flat keys 1000 10000 1 1
