# Draws bench-chart.png from the benchmarks' CSV files: frames per second in each round for
# each variant, and the time of the extension recording against the size of the text.
#   gnuplot -e "dir='build/x86_64/bench'; target='x86_64'" bench/Chart.gp
set datafile separator ','
set terminal pngcairo size 1400,560 font 'Sans,10' noenhanced
set output dir.'/bench-chart.png'
# The lines of one figure, picked out of the file whole, so that each variant's points are
# joined (a point filtered out inside the plot would break the line).
rows(file, group, variant) = sprintf("< grep -F ',%s,%s,' '%s/%s'", group, variant, dir, file)
set multiplot layout 1,2 title 'Quendril benchmarks, '.target.' build'

set title 'Frames per second in each round'
set xlabel 'round'
set ylabel 'frames/s'
set key bottom right
set grid
set xtics 1
set yrange [0:*]
plot rows('bench-rounds.csv', 'frames', 'frame through the layer') using 6:7 \
       with linespoints lw 2 pt 7 title 'frame through the layer', \
     rows('bench-rounds.csv', 'frames', 'frame linked directly') using 6:7 \
       with linespoints lw 2 pt 5 title 'frame linked directly', \
     rows('bench-rounds.csv', 'frames', 'clear and swap') using 6:7 \
       with linespoints lw 2 pt 9 title 'clear and swap', \
     rows('bench-rounds.csv', 'frames', 'frame through OpenGLProgram.h') using 6:7 \
       with linespoints lw 2 pt 11 title 'frame through OpenGLProgram.h', \
     rows('bench-rounds.csv', 'frames', 'frame through OpenGLProgram.h checked') using 6:7 \
       with linespoints lw 2 pt 13 title 'frame through OpenGLProgram.h checked', \
     rows('bench-rounds.csv', 'frames', 'frame through OpenGLProgram.h error-checked') using 6:7 \
       with linespoints lw 2 pt 15 title 'frame through OpenGLProgram.h error-checked'

set title 'Recording of the extension flags: median time per text'
set xlabel 'extension text (KB)'
set ylabel 'time per text (us)'
set key top left
set logscale xy
set xtics (4, 16, 64, 256)
set yrange [*:*]
plot rows('bench-results.csv', 'recording', 'per-name scan (the one replaced)') \
       using ($4/1024):8 with linespoints lw 2 pt 5 title 'per-name scan (the one replaced)', \
     rows('bench-results.csv', 'recording', 'one-pass recording') \
       using ($4/1024):8 with linespoints lw 2 pt 7 title 'one-pass recording', \
     rows('bench-results.csv', 'recording', 'one read of the text') \
       using ($4/1024):8 with linespoints lw 2 pt 9 title 'one read of the text'
unset multiplot
