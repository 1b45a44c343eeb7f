# The scenes of docs/gallery/, sourced by scripts/gallery.sh (which writes
# them) and tests/e2e/gallery_unchanged.sh (which compares what the programs
# show now with the files). Each is a call of one of two functions that the
# sourcing script defines:
#   shot NAME KEYS SNAPSHOT INPUT PROGRAM [ARGS...]: PROGRAM run on INPUT with
#     the key script KEYS; snapshot number SNAPSHOT is NAME.png.
#   export_view NAME INPUT PROGRAM [ARGS...]: PROGRAM run on INPUT with
#     DSVIEW_EXPORT; its first exported view is NAME.png.
# $bin is the directory of the example programs; paths are from the
# repository's top.

shot sample-list "" 1 '5 10 15 -1\n10 15\n' "$bin/dslist"
shot sample-list-after "" 2 '5 10 15 -1\n10 15\n' "$bin/dslist"
shot long-list "" 1 "$(seq 1 24 | tr '\n' ' ') -1\n0 0\n" "$bin/dslist"
# The whole picture of a list larger than the screen, as DSVIEW_EXPORT writes it.
export_view long-list-export "$(seq 200 -2 1 | tr '\n' ' ') -1\n0 0\n" "$bin/dslist"
shot settings-dialog "o 4 Tab" 3 '5 10 15 -1\n10 15\n' "$bin/dslist"
shot doubly-linked "" 1 '3 1 4 1 5 9 2 6 -1\n' "$bin/dulist"
shot doubly-linked-circular "" 2 '3 1 4 1 5 9 2 6 -1\n' "$bin/dulist"
shot circular "" 1 '9 3\n' "$bin/josephus"
if [ -x "$bin/bitree" ]; then
  shot binary-tree "" 1 'ABD##E##CF###\n' "$bin/bitree"
  shot binary-tree-wide "" 1 'ABDH##I##EJ##K##CFL##M##GN##O##\n' "$bin/bitree"
  shot binary-tree-compact "t" 2 'ABDH##I##EJ##K##CFL##M##GN##O##\n' "$bin/bitree"
fi
# The learner's own records.
shot textbook-list "" 1 '3 1 4 1 5 -1\n' "$bin/textbook"
shot wrong-prior "" 2 '3 1 4 1 5 -1\n' "$bin/textbook"
shot value-type "" 1 'Li 88 Wang 95 Zhang 72 Chen 95.5 Zhao 60.25\n' "$bin/valuetype"
shot cstree "" 1 'A(B(E,F),C,D(G)) H(I,J)\n' "$bin/cstree"
keys40="37 74 10 47 84 20 57 94 30 67 3 40 77 13 50 87 23 60 97 33 70 6 43 80 16 53 90 26 63 100 36 73 9 46 83 19 56 93 29 66 -1\n"
shot search-tree-widened "Esc Esc" 3 "$keys40" "$bin/leetcode"
shot search-tree-compact "Esc Esc t" 4 "$keys40" "$bin/leetcode"
graph="$(cat examples/graph/network.txt)\n"
shot graph-matrix "" 1 "$graph" "$bin/dsgraph" --matrix
shot graph-adjacency-list "" 1 "$graph" "$bin/dsgraph" --adjlist
shot graph-orthogonal-list "" 1 "$graph" "$bin/dsgraph" --orthogonal
multi="UDN 6 8\n1 2 3 4 5 6\n0 1 4\n0 2 7\n1 3 2\n2 3 5\n3 4 9\n4 5 1\n5 0 8\n1 4 6\n"
shot graph-multilist "" 1 "$multi" "$bin/dsgraph" --multilist
# The storage views (key s), and two of the slips learners make, in red.
shot graph-storage-matrix "s" 2 "$graph" "$bin/dsgraph" --matrix
shot graph-storage-adjacency-list "s" 2 "$graph" "$bin/dsgraph" --adjlist
shot graph-storage-orthogonal-list "s" 2 "$graph" "$bin/dsgraph" --orthogonal
shot graph-storage-multilist "s" 2 "$multi" "$bin/dsgraph" --multilist
shot graph-red-one-sided "" 1 '1\n' "$bin/graphslips"
shot graph-red-loop "s" 2 '5\n' "$bin/graphslips"
# A course's own graph declarations (fixed arrays, ArcCell cells, adjvex and
# info), and a graph kept in vectors.
course="6 9\nABCDEF\nA B 6\nA C 1\nA D 5\nB C 5\nB E 3\nC D 5\nC E 6\nC F 4\nD F 2\n"
shot course-graph "" 1 "$course" "$bin/coursegraph"
shot course-graph-matrix-storage "s" 2 "$course" "$bin/coursegraph"
shot course-graph-lists-storage "Esc s" 3 "$course" "$bin/coursegraph"
roads="4 5\n0 1 7\n0 2 9\n1 2 10\n1 3 15\n2 3 11\nHarbin Changchun Shenyang Dalian\n"
shot vector-graph "" 1 "$roads" "$bin/vectorgraph"
shot vector-graph-storage "s" 2 "$roads" "$bin/vectorgraph"
# Big structures: a ring of 36 vertices opens at vertex 0; the overview (z)
# of it and of a list of 300 numbers, its frame moved down three steps; the
# key list (F1).
ring="UDG 36 37\n$(seq 0 35 | tr '\n' ' ')\n$(for i in $(seq 0 35); do echo "$i $(((i + 1) % 36))"; done)\n0 18\n"
shot graph-ring-first-screen "" 1 "$ring" "$bin/dsgraph" --matrix
shot overview-graph "z" 2 "$ring" "$bin/dsgraph" --matrix
# Whole pictures wider and taller than the screen: a complete tree of 127
# nodes and the ring.
export_view binary-tree-export "$(tree() { if [ "$1" -eq 0 ]; then printf '#'; else printf X; tree $(($1 - 1)); tree $(($1 - 1)); fi; }; tree 7)\n" "$bin/bitree"
export_view graph-ring-export "$ring" "$bin/dsgraph" --matrix
shot overview-list "z Down Down Down" 5 "$(seq 1 300 | tr '\n' ' ') -1\n0 0\n" "$bin/dslist"
shot help-panel "F1" 2 '5 10 15 -1\n10 15\n' "$bin/dslist"
# Marks and captions: selection sort on a list (p, q, min; the sorted part
# highlighted), a depth-first search (visited vertices, the tree arcs, v),
# and both runs as films (scripts/gallery.sh writes those).
sortinput='5 2 4 1 3 -1\n'
shot marks-list "" 2 "$sortinput" "$bin/listsort"
shot marks-list-sorted "" 5 "$sortinput" "$bin/listsort"
dfsinput='6 7  0 1  0 2  1 3  2 3  3 4  2 5  4 5\n'
shot marks-dfs "" 6 "$dfsinput" "$bin/dfs"
shot marks-dfs-storage "Esc Esc Esc Esc Esc s" 7 "$dfsinput" "$bin/dfs"
# Scenes: a merge of two sorted lists and a list reversed into a new head,
# several structures in one picture with what each step changed
# (DSVIEW_CHANGES=1), and both runs as films (scripts/gallery.sh).
mergeinput='1 4 6 9 -1 2 3 7 -1\n'
reverseinput='1 2 3 4 5 -1\n'
shot scene-merge "" 4 "$mergeinput" env DSVIEW_CHANGES=1 "$bin/mergelists"
shot scene-reverse "" 4 "$reverseinput" env DSVIEW_CHANGES=1 "$bin/reverselist"
# The structures kept in arrays and records (dsview::show), one of each from
# the course example (r turns the circular queue into a ring), two slips in
# red, and a frame of each array example.
course="3 1 4 1 5 9 2 6 -1\n"
n=0
for scene in array-sqlist array-sqstack array-cqueue array-cqueue-ring array-linkstack array-linkqueue \
  array-sstring array-hstring array-lstring array-static-list array-triples array-rpos array-crosslist \
  array-glist array-vector array-std-stack array-std-queue array-red-length array-red-cur; do
  n=$((n + 1))
  shot "$scene" "Esc Esc r" "$n" "$course" "$bin/course"
done
cqueueinput='e 1 e 2 e 3 d e 4 e 5 e 6 e 7 d q\n'
shot array-cqueue-full "" 9 "$cqueueinput" "$bin/cqueue"
slistinput='5 3  c b e g f  a b n\n'
shot array-slist-step "" 3 "$slistinput" "$bin/slist"
transposeinput='3 4 4  1 2 12  1 4 9  2 1 -3  3 3 14\n'
shot array-transpose-step "" 3 "$transposeinput" "$bin/transpose"
