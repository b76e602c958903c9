#!/usr/bin/perl
# Checks a translation after lupdate has brought it up to the sources:
#   perl pruefe_vollstaendig.pl tivar_en.ts
# - no text is missing or unfinished (a new text of the sources comes in
#   unfinished), and none is left that the sources no longer have;
# - every translation keeps what the program fills in or relies on: the
#   placeholders %1..%9 and %n, one mnemonic "&" where the text has one, the
#   "|" that parts a hint's title from its text, line breaks, and the spaces
#   at either end.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));
use FindBin;
use lib $FindBin::Bin;
use Ts qw(entities);


sub merkmale {
    my ($t) = @_;
    my %platz;
    $platz{$1}++ while $t =~ /%(\d|n)/g;
    (my $ohne = $t) =~ s/&&//g;
    my $mnemonik = () = $ohne =~ /&(?=\S)/g;
    my $striche = () = $t =~ /\|/g;
    my $zeilen = () = $t =~ /\n/g;
    my ($vorn) = $t =~ /^(\s*)/;
    my ($hinten) = $t =~ /(\s*)$/;
    return join ' ', (map { "%$_" } sort keys %platz), "&=$mnemonik", "|=$striche", "nl=$zeilen",
        'vorn=' . length($vorn), 'hinten=' . length($hinten);
}

my ($datei) = @ARGV;
open my $f, '<', $datei or die "$datei: $!\n";
my $ts = do { local $/; <$f> };
my $fehler = 0;
my $anzahl = 0;
while ($ts =~ m{<context>\s*<name>(.*?)</name>(.*?)</context>}gs) {
    my ($kontext, $inhalt) = ($1, $2);
    while ($inhalt =~ m{<message(?: [^>]*)?>(.*?)</message>}gs) {
        my $m = $1;
        my ($quelle) = $m =~ m{<source>(.*?)</source>}s;
        $quelle = entities($quelle);
        $anzahl++;
        my ($art, $uebersetzung) = $m =~ m{<translation((?: [^>]*)?)>(.*?)</translation>}s;
        if (!defined $art || $art =~ /type="(unfinished|vanished|obsolete)"/) {
            my $wie = defined $art && $art =~ /type="(\w+)"/ ? $1 : 'fehlt';
            print "$kontext: \"$quelle\": $wie\n";
            $fehler++;
            next;
        }
        my @formen = $uebersetzung =~ m{<numerusform>(.*?)</numerusform>}gs;
        @formen = ($uebersetzung) unless @formen;
        for my $form (map { entities($_) } @formen) {
            if ($form eq '') {
                print "$kontext: \"$quelle\": leer\n";
                $fehler++;
            } elsif (merkmale($form) ne merkmale($quelle)) {
                print "$kontext: \"$quelle\" -> \"$form\": ", merkmale($quelle), ' / ', merkmale($form), "\n";
                $fehler++;
            }
        }
    }
}
if ($anzahl == 0) {
    print "$datei: keine Texte\n";
    $fehler++;
}
print "$anzahl Texte, $fehler Fehler\n";
exit($fehler ? 1 : 0);
