#!/usr/bin/perl
# Checks a .ts file that lupdate wrote from the Qt layers' sources:
#   perl pruefe.pl tivar.ts sichtbar.txt erlaubt.txt quelle.cpp ...
# - every text of sichtbar.txt ("context<TAB>text") is in the .ts file, in
#   that context;
# - every string literal of the sources that looks like German text a user
#   reads is in the .ts file, unless erlaubt.txt ("file<TAB>text", or
#   "file<TAB>*" for a whole file) lets it stand outside the translation;
#   an entry of erlaubt.txt that matches nothing any more is an error too.
# Texts are compared as lupdate takes them: adjacent literals joined,
# escapes resolved, comments skipped; "\n" in the lists stands for a newline.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));
use FindBin;
use lib $FindBin::Bin;
use Ts qw(entities);

sub literale {
    my ($text) = @_;
    my @gefunden;
    my $i = 0;
    my $n = length $text;
    my $offen;    # the text of adjacent literals read so far
    while ($i < $n) {
        my $c = substr($text, $i, 1);
        if (substr($text, $i, 2) eq '//') {
            my $ende = index($text, "\n", $i);
            $i = $ende < 0 ? $n : $ende;
            next;
        }
        if (substr($text, $i, 2) eq '/*') {
            my $ende = index($text, '*/', $i + 2);
            $i = $ende < 0 ? $n : $ende + 2;
            next;
        }
        if ($c eq "'") {    # a character literal, also '"'
            $i++;
            $i++ while $i < $n && substr($text, $i, 1) ne "'" && (substr($text, $i, 1) ne '\\' || $i++);
            $i++;
            push @gefunden, $offen if defined $offen;
            undef $offen;
            next;
        }
        if ($c eq '"') {
            my $inhalt = '';
            $i++;
            while ($i < $n && substr($text, $i, 1) ne '"') {
                my $z = substr($text, $i, 1);
                if ($z eq '\\') {
                    my $e = substr($text, $i + 1, 1);
                    $inhalt .= $e eq 'n' ? "\n" : $e eq 't' ? "\t" : $e;
                    $i += 2;
                    next;
                }
                $inhalt .= $z;
                $i++;
            }
            $i++;
            $offen = defined $offen ? $offen . $inhalt : $inhalt;
            next;
        }
        if ($c =~ /\s/) {
            $i++;
            next;
        }
        push @gefunden, $offen if defined $offen;
        undef $offen;
        $i++;
    }
    push @gefunden, $offen if defined $offen;
    return @gefunden;
}

# German letters or marks, two words, or one capitalised word: what a user
# reads. Object names, keys, paths and formats have none of these.
sub sichtbar {
    my ($t) = @_;
    return 1 if $t =~ /[äöüÄÖÜß„“]/;
    return 1 if $t =~ /\p{L}{2,}[ ]+\p{L}{2,}/;
    return 1 if $t =~ /^\s*\p{Lu}\p{Ll}{2,}[.:]?\s*$/;
    return 0;
}


sub lies {
    my ($datei) = @_;
    open(my $f, '<', $datei) or die "$datei: $!\n";
    local $/;
    my $text = <$f>;
    close $f;
    return $text;
}

# "a<TAB>b" lines, "#" lines and empty lines skipped, "\n" a newline.
sub liste {
    my ($datei) = @_;
    my @paare;
    for my $zeile (split /\n/, lies($datei)) {
        next if $zeile =~ /^\s*(#|$)/;
        my ($a, $b) = split /\t/, $zeile, 2;
        die "$datei: keine zwei Spalten: $zeile\n" unless defined $b;
        $b =~ s/\\n/\n/g;
        push @paare, [$a, $b];
    }
    return @paare;
}

my ($ts, $sichtbar, $erlaubt, @quellen) = @ARGV;
my (%imKontext, %quelle);
my $inhalt = lies($ts);
while ($inhalt =~ m{<context>\s*<name>(.*?)</name>(.*?)</context>}sg) {
    my ($kontext, $rest) = (entities($1), $2);
    # The names of contexts and the translators' comments are literals too.
    $quelle{$kontext} = 1;
    $quelle{entities($1)} = 1 while $rest =~ m{<comment>(.*?)</comment>}sg;
    while ($rest =~ m{<source>(.*?)</source>}sg) {
        my $text = entities($1);
        $imKontext{"$kontext\t$text"} = 1;
        $quelle{$text} = 1;
    }
}

my $fehler = 0;
for my $p (liste($sichtbar)) {
    next if $imKontext{"$p->[0]\t$p->[1]"};
    print "nicht in der Übersetzungsdatei: $p->[0]: $p->[1]\n";
    $fehler++;
}

my %erlaubt;
$erlaubt{"$_->[0]\t$_->[1]"} = 0 for liste($erlaubt);
for my $datei (@quellen) {
    my $text = lies($datei);
    # Preprocessor lines: includes name files, not texts.
    $text =~ s/^[ \t]*#[ \t]*include[^\n]*//mg;
    for my $t (literale($text)) {
        next if !sichtbar($t) || $quelle{$t};
        for my $schluessel ("$datei\t$t", "$datei\t*") {
            next unless exists $erlaubt{$schluessel};
            $erlaubt{$schluessel}++;
            $t = undef;
            last;
        }
        next unless defined $t;
        (my $zeile = $t) =~ s/\n/\\n/g;
        print "sichtbarer Text außerhalb von tr(): $datei: $zeile\n";
        $fehler++;
    }
}
for my $schluessel (sort grep { !$erlaubt{$_} } keys %erlaubt) {
    (my $zeile = $schluessel) =~ s/\n/\\n/g;
    print "erlaubt.txt nennt, was es nicht mehr gibt: $zeile\n";
    $fehler++;
}
print "$fehler Fehler\n" if $fehler;
exit($fehler ? 1 : 0);
