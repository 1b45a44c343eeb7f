#!/usr/bin/env bash
# 1 000 dialog round trips (o, a new value, Enter), each rebuilding the view
# of a large list: every snapshot written, memory flat, no leak.
source "$(dirname "$0")/lib/soak.bash"
# Seven keys a round trip (o Tab Tab d d Enter Down), and the final Esc.
soak_flat dialog 100 1000 7 1
